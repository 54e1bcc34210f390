/*
 * Supplies the program's texts, menu, keys, toolbar and icons in the language chosen for the
 * window, Japanese or English. Most window texts are Japanese literals passed through tr(); the
 * tables of read problems, operands and layer problems are instead picked by language code, and
 * the command line's reports stay in English. The public getters hand out references into one set
 * of built tables, made on first use. LoadDaltrixLanguage records the language, installs its
 * translation and rebuilds that set, in this order, since building reads both. Texts fetched
 * before a change of language have to be fetched again.
 */
#include "res/DaltrixResources.h"

#include <QCoreApplication>
#include <map>

#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"
#include "framework/qt/Translations.h"
#include "layers/LayerReason.h"
#include "model/scenery/EnglishProblemTexts.h"

// The images are compiled into a static library, whose resources register only
// when asked to, from outside any namespace.
static void RegisterImages()
{
    // The argument is the base name of the .qrc file, so the two have to be renamed together. The
    // macro calls the registration function generated for that file, and this reference also makes
    // the linker take the resource data out of the static library. Without it the paths that begin
    // with :/res/ would find nothing.
    Q_INIT_RESOURCE(daltrix);
}

namespace {

// The window's texts, in the language of the translation loaded; the Japanese
// ones are the source, shown when none is.
struct DaltrixTexts {
    // Gives the struct a static tr() that looks texts up under the context "DaltrixTexts". A
    // translation is found by this context and the exact source text, so renaming the struct or
    // editing a Japanese literal loses its translation until the catalogue follows. The macro ends
    // in a private section, hence the public: after it.
    Q_DECLARE_TR_FUNCTIONS(DaltrixTexts)

public:
    // These functions build their tables anew at each call, and tr() translates at that moment,
    // not when a text is shown. A table built before the translation is installed therefore stays
    // Japanese; CLoadedTexts keeps the built tables, and the getters at the end of the file read
    // them from there.
    static std::map<unsigned int, QString> StringTable();
    static CResources MakeResources();
    static CAboutBoxTexts AboutBox();
    static CGoToLineTexts GoToLine();
    static CEditorSettingsTexts EditorSettings();
    static CProblemTexts Problems();
    static CLayersTexts Layers();
};

// A string's first line is the prompt in status pane 0; the rest is the tooltip.
std::map<unsigned int, QString> DaltrixTexts::StringTable()
{
    // The map sorts by identifier, so the order of the rows is free, but of two rows with the same
    // identifier just one would be kept, without an error. Commands and plain strings share this
    // one number space. Rows in tr() follow the window's language; those in QStringLiteral are the
    // same in both. The placeholders %1, %2 and so on stay open here, and a translation has to
    // keep them, though it may change their order.
    std::map<unsigned int, QString> strings{
        {AFX_IDS_APP_TITLE, QStringLiteral("daltrix")},
        {AFX_IDS_IDLEMESSAGE, tr("ﾚﾃﾞｨ")},
        {AFX_IDS_OPENFILE, tr("開く")},
        {AFX_IDS_ALLFILTER, tr("すべてのﾌｧｲﾙ (*.*)")},
        {AFX_IDS_UNTITLED, tr("Untitled")},
        {IDS_READ_PROGRESS, tr("ﾌｧｲﾙを読み込み中... %1%")},
        {IDS_NOTHING_TO_DRAW, tr("ﾌｧｲﾙに描画するものがありません")},
        {IDS_FILE_GONE, tr("ﾌｧｲﾙが見つかりません。前回の内容を表示中")},
        // %1 the system's reason.
        {IDS_RELOAD_FAILED, tr("ﾌｧｲﾙを読み込めません (%1)。前回の内容を表示中")},
        {IDS_DROP_ONE_FILE, tr("ﾄﾞﾛｯﾌﾟで開けるのは1つのﾌｧｲﾙだけです")},
        {IDS_LINE_BEFORE_FIRST_BLOCK, tr("%1 行目は最初の RefPoint 行より前にあります")},
        {IDS_EDITOR_NOT_CHOSEN, tr("ｴﾃﾞｨﾀが選ばれていません。[表示]-[ｴﾃﾞｨﾀの設定] で選んでください")},
        // %1 the program.
        {IDS_EDITOR_NOT_FOUND, tr("ｴﾃﾞｨﾀ %1 が見つかりません")},
        {IDS_EDITOR_NAME_NOT_TEXT, tr("ﾌｧｲﾙ名を文字としてｴﾃﾞｨﾀに渡せません")},
        // %1 the program, %2 the system's reason.
        {IDS_EDITOR_START_FAILED, tr("ｴﾃﾞｨﾀ %1 を起動できません (%2)")},
        {IDS_EDITOR_OPEN_DOUBLE_QUOTE, tr("ｴﾃﾞｨﾀのｺﾏﾝﾄﾞの \" が閉じていません")},
        {IDS_EDITOR_OPEN_SINGLE_QUOTE, tr("ｴﾃﾞｨﾀのｺﾏﾝﾄﾞの ' が閉じていません")},
        // %1 the editor, %2 how it ended, %3 the first line it wrote.
        {IDS_EDITOR_FAILED_AT_ONCE, tr("ｴﾃﾞｨﾀ %1 がすぐに終了しました (%2)")},
        {IDS_EDITOR_FAILED_AT_ONCE_SAYING, tr("ｴﾃﾞｨﾀ %1 がすぐに終了しました (%2): %3")},
        // %1 the exit status, the signal's number.
        {IDS_EDITOR_EXIT_STATUS, tr("終了ｽﾃｰﾀｽ %1")},
        {IDS_EDITOR_ENDED_BY_SIGNAL, tr("ｼｸﾞﾅﾙ %1")},
        {IDS_EDITOR_BACKSLASH_AT_END, tr("ｴﾃﾞｨﾀのｺﾏﾝﾄﾞが \\ で終わっています")},
        // %1 the line, %2 the file's last line.
        {IDS_LINK_FOLDER_REFUSED_PANE, tr("ｴﾃﾞｨﾀからの行を受け取れません: %1 はあなただけのﾌｫﾙﾀﾞではありません")},
        {IDS_LINE_SERVER_NOT_LISTENING, tr("ｴﾃﾞｨﾀからの行を受け取れません: %1 (%2)")},
        {IDS_PROBLEM_COUNT, tr("問題 %1 件")},
        {AFX_IDP_FAILED_TO_CREATE_DOC, tr("空のﾄﾞｷｭﾒﾝﾄの作成に失敗しました。")},
        // %1 the file, %2 the system's reason.
        {AFX_IDP_FAILED_TO_OPEN_DOC, tr("ﾌｧｲﾙを開けませんでした。\n%1\n%2")},
        {AFX_IDP_FAILED_TO_START_PRINT, tr("印刷を開始できませんでした。")},
        // The command line's reports on the error stream, in English as other
        // command-line programs report.
        // %1 the file, %2 the system's reason.
        {AFX_IDS_CANNOT_OPEN_FILE, QStringLiteral("cannot open %1: %2")},
        {AFX_IDS_NO_FILE_TO_PRINT, QStringLiteral("no file to print")},
        // %1 the printer's name.
        {AFX_IDS_NO_PRINTER_NAMED, QStringLiteral("no printer named \"%1\"")},
        {AFX_IDS_NO_PRINTER, QStringLiteral("no printer available")},
        // %1 the file, %2 the printer's name.
        {AFX_IDS_CANNOT_PRINT, QStringLiteral("cannot print %1 on %2")},
        // %1 the value given.
        {IDS_LINE_NOT_A_NUMBER, QStringLiteral("--line takes a line number from 1 to 2147483647, not \"%1\"")},
        // %1 the line, %2 the file, %3 its last line.
        {IDS_LINE_PAST_END_OF_FILE, QStringLiteral("line %1 is past the end of %2, whose last line is %3")},
        // %1 the line.
        {IDS_NO_WINDOW_FOR_LINE, QStringLiteral("no daltrix window shows a file to go to line %1 in")},
        {IDS_EDITOR_SWITCH_OPEN_DOUBLE_QUOTE, QStringLiteral("--editor: the command has a \" that is not closed")},
        {IDS_EDITOR_SWITCH_OPEN_SINGLE_QUOTE, QStringLiteral("--editor: the command has a ' that is not closed")},
        {IDS_EDITOR_SWITCH_BACKSLASH_AT_END, QStringLiteral("--editor: the command ends with a \\")},
        // %1 the line, %2 the file.
        {IDS_LINE_NOT_TAKEN, QStringLiteral("the daltrix window that shows %2 did not take line %1")},
        {IDS_LINE_UNKNOWN_SWITCH,
         QStringLiteral("--line takes no switch %1: a file name that begins with - or / goes after --")},
        {IDS_LINK_FOLDER_REFUSED,
         QStringLiteral("no daltrix window can be reached: %1 is not a folder of this user's alone")},
        {IDS_NO_WINDOW_CAN_OPEN, QStringLiteral("no daltrix window shows %1, and none can open: %2")},
        {IDS_WINDOW_DID_NOT_SHOW_LINE, QStringLiteral("the daltrix window opened for %1 did not show line %2")},
        {IDS_NO_DISPLAY_NAMED, QStringLiteral("there is no display: DISPLAY and WAYLAND_DISPLAY are not set")},
        {IDS_CANNOT_OPEN_WINDOW, QStringLiteral("cannot open a window: %1")},
        {IDS_UNKNOWN_SWITCH,
         QStringLiteral("the unknown switch %1 is ignored: a file name that begins with - or / goes after --")},
        {ID_FILE_NEW, tr("新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ")},
        {ID_FILE_OPEN, tr("既存のﾌｧｲﾙを開く\n開く")},
        {ID_FILE_SAVE, tr("作業中のﾌｧｲﾙを保存\n保存")},
        {ID_FILE_PRINT, tr("作業中のﾌｧｲﾙを印刷\n印刷")},
        {ID_APP_ABOUT, tr("ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報")},
        {ID_APP_EXIT, tr("ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了")},
        {ID_VIEW_TOOLBAR, tr("ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示")},
        {ID_VIEW_STATUS_BAR, tr("ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示")},
        {ID_VIEW_WHOLE_DRAWING, tr("図面全体をｳｨﾝﾄﾞｳに収めて表示\n全体表示")},
        {ID_VIEW_RELOAD, tr("表示中のﾌｧｲﾙを読み込み直す\n再読み込み")},
        {ID_VIEW_GO_TO_LINE, tr("指定した行のﾌﾞﾛｯｸを選択して表示\n行へ移動")},
        {ID_EDIT_COPY, tr("ﾎﾟｲﾝﾀの位置をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ\n位置のｺﾋﾟｰ")},
        {ID_VIEW_MEASURE, tr("ｸﾘｯｸした点を結ぶ線の長さと方位を計測\n計測")},
        {ID_VIEW_BACK, tr("前の表示位置に戻る\n戻る")},
        {ID_VIEW_FORWARD, tr("次の表示位置に進む\n進む")},
        {ID_VIEW_WHOLE_DRAWING_ON_OPEN, tr("ﾌｧｲﾙを開いたら図面全体を表示\n開いたら全体表示")},
        {ID_FILE_SAVE_VIEW_PICTURE, tr("表示中の地図を PNG, SVG, PDF の画像で保存\n表示を画像で保存")},
        {ID_FILE_COPY_RENDER_COMMAND, tr("表示中の地図を描く daltrix-render のｺﾏﾝﾄﾞ行をｺﾋﾟｰ\n描画ｺﾏﾝﾄﾞのｺﾋﾟｰ")},
        // %1 the position copied.
        {IDS_POSITION_COPIED, tr("位置をｺﾋﾟｰしました: %1")},
        {IDS_MEASURE_FIRST_POINT, tr("計測: 左ｸﾘｯｸで点を置きます。右ｸﾘｯｸか Esc で線を終了")},
        {IDS_MEASURE_NEXT_POINT, tr("計測: 次の点を左ｸﾘｯｸ。右ｸﾘｯｸか Esc で線を終了")},
        // %1 the whole length, %2 the last leg's length, %3 its bearing in degrees.
        {IDS_MEASURE_RESULT, tr("計測: 合計 %1  最後の区間 %2  方位 %3°")},
        {IDS_SAVE_PICTURE_CAPTION, tr("表示を画像で保存")},
        {IDS_PNG_FILTER, tr("PNG 画像 (*.png)")},
        {IDS_SVG_FILTER, tr("SVG 画像 (*.svg)")},
        {IDS_PDF_FILTER, tr("PDF 文書 (*.pdf)")},
        // %1 the file.
        {IDS_PICTURE_SAVED, tr("画像を保存しました: %1")},
        // %1 the file, %2 the reason.
        {IDS_CANNOT_SAVE_PICTURE, tr("画像を保存できませんでした。\n%1\n%2")},
        {IDS_PICTURE_OVER_SHOWN_FILE, tr("表示中のﾌｧｲﾙには上書きできません")},
        {IDS_PICTURE_FORMAT_UNKNOWN, tr("ﾌｧｲﾙ名の拡張子は .png, .svg, .pdf のいずれかにしてください")},
        {IDS_RENDER_COMMAND_COPIED, tr("daltrix-render のｺﾏﾝﾄﾞ行をｺﾋﾟｰしました")},
        {ID_VIEW_OPEN_IN_EDITOR, tr("選択したﾌﾞﾛｯｸの RefPoint 行をｴﾃﾞｨﾀで開く\nｴﾃﾞｨﾀで開く")},
        {ID_VIEW_EDITOR_SETTINGS, tr("ｴﾃﾞｨﾀで開くときのｺﾏﾝﾄﾞを選ぶ\nｴﾃﾞｨﾀの設定")},
        {ID_ZOOM_MODE, tr("ｸﾘｯｸした位置を拡大表示\nｽﾞｰﾑ")},
        {ID_VIEW_LANGUAGE, tr("ｳｨﾝﾄﾞｳの表示に使う言語を選ぶ\n言語")},
        {IDS_LANGUAGE_CAPTION, tr("言語")},
        {IDS_LANGUAGE_PROMPT, tr("言語(&L):")},
        {IDS_LANGUAGE_AT_NEXT_START, tr("選んだ言語は次に daltrix を起動したときから使われます。")},
        {IDS_MAP_NAME, tr("地図")},
        {IDS_TOOLBAR_NAME, tr("ﾂｰﾙ ﾊﾞｰ")},
        {IDS_STATUS_BAR_NAME, tr("ｽﾃｰﾀｽ ﾊﾞｰ")},
        {IDS_MESSAGE_PANE, tr("ﾒｯｾｰｼﾞ")},
        {IDS_LATITUDE_PANE, tr("緯度")},
        {IDS_LONGITUDE_PANE, tr("経度")},
        {IDS_SELECTION_PANE, tr("選択")},
        {ID_VIEW_PROBLEMS, tr("読み込みで見つかった問題の一覧の表示/非表示\n問題の一覧")},
        {ID_FILE_ADD_LAYER, tr("地図の下に参照ﾚｲﾔを追加\n参照ﾚｲﾔの追加")},
        {ID_VIEW_LAYERS, tr("参照ﾚｲﾔの一覧の表示/非表示\n参照ﾚｲﾔの一覧")},
        {IDS_ADD_LAYER_CAPTION, tr("参照ﾚｲﾔの追加")},
        {IDS_LAYER_FILTER, tr("参照ﾚｲﾔ")},
        // Told on the command line, in English as the manual page.
        {IDS_COMMAND_LINE_USAGE,
         QStringLiteral("usage: daltrix [--fit] [FILE]\n"
                        "       daltrix [--layer LAYER]... [FILE]\n"
                        "       daltrix --line N [[--] FILE]\n"
                        "       daltrix --editor COMMAND [FILE]\n"
                        "       daltrix --language ja|en [FILE]\n"
                        "       daltrix /p FILE\n"
                        "       daltrix /pt FILE PRINTER DRIVER PORT\n"
                        "       daltrix --help | --version\n"
                        "\n"
                        "Shows a scenery source file as a plan map; without FILE the window opens empty.\n"
                        "\n"
                        "  /p, -p      print one page of FILE on the default printer without a window, and end\n"
                        "  /pt, -pt    the same on the printer PRINTER; DRIVER and PORT are not used\n"
                        "  --fit       show every file opened in this run whole, as Home does\n"
                        "  --layer LAYER\n"
                        "              draw LAYER, a file GDAL reads, under the map as a reference layer,\n"
                        "              kept for FILE; as often as you like, each over those before it\n"
                        "  --line N    show the block that holds line N, as an editor counts lines, in the\n"
                        "              daltrix window that shows FILE, or without FILE in the one last used, and\n"
                        "              end; with no such window, open FILE at line N in a window of its own\n"
                        "  --editor COMMAND\n"
                        "              the editor that Ctrl+E starts in this run: %f the file, %l the line,\n"
                        "              %c the column, %% a percent sign; without %f the file comes last;\n"
                        "              split into words as a POSIX shell splits them, never given to one\n"
                        "  --language ja|en\n"
                        "              the language of the window in this run: ja Japanese, en English;\n"
                        "              without it, the one chosen in View > Language, else the first of the\n"
                        "              user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that daltrix\n"
                        "              has, else Japanese\n"
                        "  --help      show this text and end\n"
                        "  --version   show the version and end\n"
                        "  --          every argument after it is a name, also one that begins with - or /\n"
                        "\n"
                        "Switches are case-sensitive; other switches are ignored and told. Qt's own options, such as\n"
                        "-style or -platform, are not taken: the environment (QT_QPA_PLATFORM,\n"
                        "QT_STYLE_OVERRIDE) chooses those. See daltrix(1).")},
        // %1 the value, %2 the languages.
        {IDS_LANGUAGE_UNKNOWN,
         QStringLiteral("--language takes one of %2, not \"%1\": the language is chosen as without it")},
        {IDS_SETTINGS_NOT_A_FILE,
         QStringLiteral("the settings file %1 is not a regular file: starting without settings and leaving it alone")},
    };
    // Gives the 16 identifiers of the recent files one common prompt. The loop counts from the
    // first to the last, so they have to be consecutive numbers. emplace leaves an existing row
    // alone: a text given for one of them in the table above would win. This one has no line break
    // and so no tooltip part.
    for (unsigned int id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE16; ++id)
        strings.emplace(id, tr("指定のﾌｧｲﾙを開く"));
    return strings;
}

// The tables are laid out as the menu and the keys they describe.
// clang-format off
CResources DaltrixTexts::MakeResources()
{
    // The fields are named in the order CResources declares them, which C++ requires of designated
    // initializers. A letter after & is the key that picks the entry and has to be unique within
    // its menu, in the translation too: in the View menu N is taken by "forward", for example. A
    // separator is a row with ID_SEPARATOR and an empty text. A command may have several keys, as
    // Ctrl+C and Ctrl+Insert both copy. The image paths need RegisterImages to have run before
    // they are loaded.
    return {
        .strings = DaltrixTexts::StringTable(),
        .menu = {
            {tr("ﾌｧｲﾙ(&F)"), {
                {ID_FILE_OPEN, tr("開く(&O)...")},
                {ID_FILE_SAVE_VIEW_PICTURE, tr("表示を画像で保存(&I)...")},
                {ID_FILE_COPY_RENDER_COMMAND, tr("描画ｺﾏﾝﾄﾞをｺﾋﾟｰ(&C)")},
                {ID_FILE_ADD_LAYER, tr("参照ﾚｲﾔを追加(&A)...")},
                {ID_FILE_PRINT, tr("印刷(&P)...")},
                {ID_FILE_NEW, tr("閉じる(&L)")},
                {ID_SEPARATOR, {}},
                {ID_FILE_MRU_FILE1, tr("最新のﾌｧｲﾙ")},
                {ID_SEPARATOR, {}},
                {ID_APP_EXIT, tr("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")},
            }},
            {tr("表示(&V)"), {
                {ID_VIEW_TOOLBAR, tr("ﾂｰﾙ ﾊﾞｰ(&T)")},
                {ID_VIEW_STATUS_BAR, tr("ｽﾃｰﾀｽ ﾊﾞｰ(&S)")},
                {ID_SEPARATOR, {}},
                {ID_VIEW_WHOLE_DRAWING, tr("全体表示(&F)")},
                {ID_VIEW_RELOAD, tr("再読み込み(&R)")},
                {ID_VIEW_GO_TO_LINE, tr("行へ移動(&G)...")},
                {ID_VIEW_BACK, tr("戻る(&B)")},
                {ID_VIEW_FORWARD, tr("進む(&N)")},
                {ID_VIEW_MEASURE, tr("計測(&M)")},
                {ID_VIEW_WHOLE_DRAWING_ON_OPEN, tr("開いたら全体表示(&O)")},
                {ID_SEPARATOR, {}},
                {ID_VIEW_OPEN_IN_EDITOR, tr("ｴﾃﾞｨﾀで開く(&E)")},
                {ID_VIEW_EDITOR_SETTINGS, tr("ｴﾃﾞｨﾀの設定(&D)...")},
                {ID_VIEW_PROBLEMS, tr("問題の一覧(&P)")},
                {ID_VIEW_LAYERS, tr("参照ﾚｲﾔの一覧(&Y)")},
                {ID_VIEW_LANGUAGE, tr("言語(&A)...")},
            }},
            {tr("ﾍﾙﾌﾟ(&H)"), {
                {ID_APP_ABOUT, tr("ﾊﾞｰｼﾞｮﾝ情報(daltrix) (&A)...")},
            }},
        },
        .accelerators = {
            {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
            {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
            {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
            {QKeySequence(Qt::CTRL | Qt::Key_P), ID_FILE_PRINT},
            {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
            {QKeySequence(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
            {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
            {QKeySequence(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
            {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
            {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
            {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
            {QKeySequence(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
            {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
            {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
            {QKeySequence(Qt::Key_Home), ID_VIEW_WHOLE_DRAWING},
            {QKeySequence(Qt::Key_F5), ID_VIEW_RELOAD},
            {QKeySequence(Qt::CTRL | Qt::Key_G), ID_VIEW_GO_TO_LINE},
            {QKeySequence(Qt::ALT | Qt::Key_Left), ID_VIEW_BACK},
            {QKeySequence(Qt::ALT | Qt::Key_Right), ID_VIEW_FORWARD},
            {QKeySequence(Qt::Key_M), ID_VIEW_MEASURE},
            {QKeySequence(Qt::CTRL | Qt::Key_E), ID_VIEW_OPEN_IN_EDITOR},
        },
        .toolBar = {
            .bitmap = QStringLiteral(":/res/toolbar.xpm"),
            .buttonSize = QSize(16, 15),
            .buttons = {ID_FILE_OPEN, ID_SEPARATOR, ID_ZOOM_MODE, ID_VIEW_MEASURE},
        },
        .icons = {QStringLiteral(":/res/daltrix-32.xpm"), QStringLiteral(":/res/daltrix-16.xpm")},
    };
}
// clang-format on

// %1 the word, %2 the value read, %3 the count, %4 the other line, %5 the
// command's form in the operand names.
constexpr ProblemKindTexts kProblemMessages = {{
    {ProblemKind::UnclosedPoints,
     "ﾎﾟｲﾝﾄ ﾌﾞﾛｯｸに '/' 行がありません。ﾌｧｲﾙの終わりまでの行をﾎﾟｲﾝﾄとして読み込みます "
     "(RefPoint 行 %3 個を含む)"},
    {ProblemKind::CommandInPoints,
     "'%1' は %4 行目のﾎﾟｲﾝﾄ ﾌﾞﾛｯｸのﾎﾟｲﾝﾄとして読み込まれます。この行の前に '/' 行がありません"},
    {ProblemKind::RefPointInPoints,
     "この RefPoint 行は %4 行目のﾎﾟｲﾝﾄ ﾌﾞﾛｯｸのﾎﾟｲﾝﾄとして読み込まれます。この行の前に "
     "'/' 行がないため、この行のﾌﾞﾛｯｸは失われます"},
    {ProblemKind::SlashNotAlone,
     "'%1' はﾎﾟｲﾝﾄとして読み込まれ、ﾎﾟｲﾝﾄ ﾌﾞﾛｯｸは終わりません。'/' は単独の語にしてください"},
    {ProblemKind::UnclosedIndex, "ｲﾝﾃﾞｯｸｽ ﾘｽﾄに '/' がありません。ﾌｧｲﾙの終わりまで続きます"},
    {ProblemKind::UnendedIndex, "%4 行目のｲﾝﾃﾞｯｸｽ ﾘｽﾄが '/' ではなく '%1' で終わります。この行は実行されません"},
    {ProblemKind::RefPointInIndex,
     "ｲﾝﾃﾞｯｸｽ ﾘｽﾄが '/' ではなく '%1' で終わります。この RefPoint 行は実行されず、"
     "後の行は %4 行目のﾌﾞﾛｯｸに対して実行されます"},
    {ProblemKind::IndexOnCommandLine, "%1 行の数値は読み込まれません。ｲﾝﾃﾞｯｸｽ ﾘｽﾄは次の行から始まります"},
    {ProblemKind::CommandInIndex,
     "'%1' は %4 行目のｲﾝﾃﾞｯｸｽ ﾘｽﾄのｲﾝﾃﾞｯｸｽ %2 として読み込まれます。この行の前に '/' "
     "がないため、2 つの輪郭がつながります"},
    {ProblemKind::MisspeltCommand, "'%1' はｺﾏﾝﾄﾞではないため、この行は無視されます ('%2' の誤り?)"},
    {ProblemKind::NotANumber, "'%1' は数値ではなく、%2 として読み込まれます"},
    {ProblemKind::FractionDropped, "'%1' は整数 %2 として読み込まれます。小数部または指数は切り捨てられます"},
    {ProblemKind::NumberTail, "'%1' は %2 として読み込まれます。数値の後の文字は無視されます"},
    {ProblemKind::OutOfRange, "'%1' は読み込める範囲を超えているため、%2 として読み込まれます"},
    {ProblemKind::MissingOperand, "%1 に %3 番目の語がありません。0 として読み込まれます (語の読み方: '%5')"},
    {ProblemKind::ShortPointLine,
     "%4 行目のﾎﾟｲﾝﾄ ﾌﾞﾛｯｸのこのﾎﾟｲﾝﾄ行に %3 番目の語がありません。0 として読み込まれます "
     "(ﾎﾟｲﾝﾄ行は '東 上 北')"},
    {ProblemKind::WideSpace, "'%1' に全角ｽﾍﾟｰｽ (U+3000) があり、語が区切られません。半角ｽﾍﾟｰｽにしてください"},
    {ProblemKind::BadAngle, "'%1' は N35d40m12.3s の形式の角度ではありません。%2 として読み込まれます"},
    {ProblemKind::AngleOutOfRange,
     "'%1' は分か秒が 60 以上、または緯度が 90 度を超えています。%2 として読み込まれます"},
    {ProblemKind::BadScale,
     "ﾌﾞﾛｯｸの縮尺 (5 番目の語) が %2 です。0 ではﾌﾞﾛｯｸ全体が基準点に縮み、"
     "負の値では 180 度回転します"},
    {ProblemKind::ScaleInUnreadWord,
     "RefPoint に 5 番目の語 (縮尺) がないため、縮尺は 0 になります。'%1' は読み込まれない "
     "4 番目の語にあります。その前に 0 を書いてください ('RefPoint 緯度 経度 0 縮尺')"},
    {ProblemKind::BeforeRefPoint, "最初の RefPoint 行より前の %1 は対象のﾌﾞﾛｯｸがないため無視されます"},
    {ProblemKind::UnknownPoint, "ﾎﾟｲﾝﾄ %3 はﾌﾞﾛｯｸのﾎﾟｲﾝﾄ ﾃｰﾌﾞﾙにありません。何も描画されません"},
    {ProblemKind::LongLine, "行が %3 文字を超えているため、複数の行として読み込まれます"},
    {ProblemKind::TextAfterEnd, "Ctrl-Z (0x1A) でﾌｧｲﾙが終わります。後の %3 ﾊﾞｲﾄは読み込まれません"},
    {ProblemKind::NulByte, "NUL ﾊﾞｲﾄで行の語が終わります。残りは読み込まれません"},
    {ProblemKind::EmptyBlock, "このﾌﾞﾛｯｸは何も描画しません"},
    {ProblemKind::OutsideExtent, "このﾌﾞﾛｯｸは基準点も描画も %1 で宣言した範囲の外側にあります"},
    {ProblemKind::DrawsFromBefore, "ﾌﾞﾛｯｸの最初のｺﾏﾝﾄﾞが前の描画の終点から線を引きます。MoveTo で始めてください"},
}};
// The table is constexpr so that this check runs at compile time: a row out of the order of
// ProblemKind stops the build. A new kind needs its row at the same place here and in kKindTexts.
static_assert(InKeyOrder(kProblemMessages), "a message for each kind, in the order of ProblemKind");

// The short names for the kind column of the problem list, beside the full messages above. They
// are plain literals outside tr(), so the translation catalogue does not reach them;
// ProblemLanguage swaps the whole table for the English one instead.
constexpr ProblemKindTexts kKindTexts = {{
    {ProblemKind::UnclosedPoints, "ﾎﾟｲﾝﾄ ﾌﾞﾛｯｸの '/' なし"},
    {ProblemKind::CommandInPoints, "ﾎﾟｲﾝﾄ ﾌﾞﾛｯｸ内のｺﾏﾝﾄﾞ"},
    {ProblemKind::RefPointInPoints, "ﾎﾟｲﾝﾄ ﾌﾞﾛｯｸ内の RefPoint"},
    {ProblemKind::SlashNotAlone, "単独でない '/'"},
    {ProblemKind::UnclosedIndex, "ｲﾝﾃﾞｯｸｽ ﾘｽﾄの '/' なし"},
    {ProblemKind::UnendedIndex, "終わらないｲﾝﾃﾞｯｸｽ ﾘｽﾄ"},
    {ProblemKind::RefPointInIndex, "ｲﾝﾃﾞｯｸｽ ﾘｽﾄ内の RefPoint"},
    {ProblemKind::IndexOnCommandLine, "ｺﾏﾝﾄﾞ行のｲﾝﾃﾞｯｸｽ"},
    {ProblemKind::CommandInIndex, "ｲﾝﾃﾞｯｸｽ ﾘｽﾄ内のｺﾏﾝﾄﾞ"},
    {ProblemKind::MisspeltCommand, "ｺﾏﾝﾄﾞの誤り"},
    {ProblemKind::NotANumber, "数値でない語"},
    {ProblemKind::FractionDropped, "小数部の切り捨て"},
    {ProblemKind::NumberTail, "数値の後の文字"},
    {ProblemKind::OutOfRange, "範囲外の数値"},
    {ProblemKind::MissingOperand, "語の不足"},
    {ProblemKind::ShortPointLine, "ﾎﾟｲﾝﾄ行の語の不足"},
    {ProblemKind::WideSpace, "全角ｽﾍﾟｰｽ"},
    {ProblemKind::BadAngle, "角度の形式の誤り"},
    {ProblemKind::AngleOutOfRange, "範囲外の角度"},
    {ProblemKind::BadScale, "縮尺の誤り"},
    {ProblemKind::ScaleInUnreadWord, "読み込まれない語の縮尺"},
    {ProblemKind::BeforeRefPoint, "RefPoint より前の行"},
    {ProblemKind::UnknownPoint, "未定義のﾎﾟｲﾝﾄ"},
    {ProblemKind::LongLine, "長すぎる行"},
    {ProblemKind::TextAfterEnd, "ﾌｧｲﾙの終わりの後の文字"},
    {ProblemKind::NulByte, "NUL ﾊﾞｲﾄ"},
    {ProblemKind::EmptyBlock, "空のﾌﾞﾛｯｸ"},
    {ProblemKind::OutsideExtent, "範囲外のﾌﾞﾛｯｸ"},
    {ProblemKind::DrawsFromBefore, "前の描画からの線"},
}};
// Checked apart from the messages, since the two tables are edited separately: a kind moved in one
// and forgotten in the other would otherwise give a problem the name of one kind and the message
// of another.
static_assert(InKeyOrder(kKindTexts), "a name for each kind, in the order of ProblemKind");

// The words for a command's operands, from which the form in %5 of a message is made. In a form
// such as 'RefPoint 緯度 経度 0 縮尺', Latitude, Longitude and Scale are the words taken from here. They
// are kept short because the whole form stands within one sentence.
constexpr OperandNames kOperandTexts = {{
    {OperandName::Latitude, "緯度"},
    {OperandName::Longitude, "経度"},
    {OperandName::Scale, "縮尺"},
    {OperandName::Rotation, "回転角"},
    {OperandName::Width, "幅"},
    {OperandName::Depth, "奥行"},
    {OperandName::FirstPoint, "先頭番号"},
    {OperandName::Point, "番号"},
    {OperandName::East, "東"},
    {OperandName::Up, "上"},
    {OperandName::North, "北"},
}};
// An exchanged pair here, such as East and North, would still read as a sensible form and mislead
// the user, so the order is checked at compile time.
static_assert(InKeyOrder(kOperandTexts), "a name for each operand, in the order of OperandName");

// Why a reference layer is not drawn, for the state column of the layers' pane. Only
// TooManyVertices has a placeholder, %1, the limit that was passed. Like the problem tables these
// literals bypass tr(); Layers() chooses between them and the English ones.
constexpr LayerProblemTexts kLayerProblemTexts = {{
    {LayerProblem::Unreadable, "GDAL で読み込めません"},
    {LayerProblem::NoGeoreferencing, "地理参照がありません"},
    {LayerProblem::NoReferenceSystem, "座標参照系がありません"},
    {LayerProblem::ReferenceSystemNotTaken, "座標参照系を緯度経度に変換できません"},
    {LayerProblem::CornersNotTaken, "四隅を緯度経度に変換できません"},
    {LayerProblem::TooManyVertices, "頂点が %1 個を超えています"},
    {LayerProblem::ShapesUnreadable, "読み込めません"},
    {LayerProblem::PixelsUnreadable, "ﾋﾟｸｾﾙを読み込めません"},
    {LayerProblem::NeedsOverviews,
     "この縮尺では表示するﾋﾟｸｾﾙが多すぎます。ｵｰﾊﾞｰﾋﾞｭｰが必要です (gdaladdo で作成できます)"},
}};
// A new LayerProblem needs its row at the matching place, or the build stops here.
static_assert(InKeyOrder(kLayerProblemTexts), "a text for each problem, in the order of LayerProblem");

// The model's own tables are the English ones: the kinds' words as the
// problem reports name them, the messages as they tell them.
struct CProblemLanguage {
    // The three members are references, not copies, so a table put here has to outlive the struct.
    // The Japanese ones are constants at namespace scope and last as long as the program. The
    // three belong to one language: mixing them would put operand names of one language into
    // messages of the other.
    const ProblemKindTexts& kindNames;
    const ProblemKindTexts& messages;
    const OperandNames& operandNames;
};

// Picks the three problem tables by language code. This choice is separate from the installed
// translation, so the code passed has to be the one whose translation is loaded, or the list's
// headers and its messages would differ in language.
CProblemLanguage ProblemLanguage(const QString& language)
{
    // The comparison is exact and case-sensitive: "en" gives the English tables, while "EN" or
    // "en_GB" falls through to the Japanese ones. A region or a different spelling has to be
    // reduced to the plain code before it gets here.
    if (language == QLatin1String("en"))
        return {KindNames(), EnglishProblemPatterns(), EnglishOperandNames()};
    return {kKindTexts, kProblemMessages, kOperandTexts};
}

// The one record of the window's language. It returns a reference that can be written through;
// LoadDaltrixLanguage is the writer, while Problems(), Layers() and DaltrixLanguage() read it.
QString& ChosenLanguage()
{
    // Starts as the first of DaltrixLanguages(), "ja", which is also the language of the source
    // texts. So tables built before any language is loaded agree with each other: tr() without a
    // translation gives Japanese, and so does ProblemLanguage. Being local to the function, it is
    // made at the first call and does not depend on the order in which globals are set up.
    static QString language = DaltrixLanguages().front();
    return language;
}

// Every text of the window, in the language loaded.
struct CLoadedTexts {
    // The default initializers make CLoadedTexts() build all the tables in one go. A new group of
    // texts belongs here as a member: one kept elsewhere would not be renewed when the language
    // changes.
    CResources resources = DaltrixTexts::MakeResources();
    CAboutBoxTexts aboutBox = DaltrixTexts::AboutBox();
    CGoToLineTexts goToLine = DaltrixTexts::GoToLine();
    CEditorSettingsTexts editorSettings = DaltrixTexts::EditorSettings();
    CProblemTexts problems = DaltrixTexts::Problems();
    CLayersTexts layers = DaltrixTexts::Layers();
};

// The set behind all the getters. It is returned as non-const because LoadDaltrixLanguage assigns
// a new set to it; the getters pass on const references to its parts.
CLoadedTexts& LoadedTexts()
{
    // The initializer runs once, at the first call, so the images are registered once too, and
    // before a caller can get hold of a path to one. Later changes of language replace the texts
    // by assignment and do not come through here again.
    static CLoadedTexts texts = [] {
        RegisterImages();
        return CLoadedTexts();
    }();
    return texts;
}

CAboutBoxTexts DaltrixTexts::AboutBox()
{
    // The version is filled in here, so .version is a finished text, unlike the prompts and
    // messages that leave their %1 open. It is no tr() text and reads the same in both languages.
    return {
        .caption = tr("ﾊﾞｰｼﾞｮﾝ情報(daltrix)"),
        .version = QStringLiteral("daltrix Version %1").arg(kDaltrixVersion),
        .description = tr("ｼｰﾅﾘ ｿｰｽ ﾌｧｲﾙのﾋﾞｭｰｱ"),
        .ok = tr("OK"),
    };
}

CGoToLineTexts DaltrixTexts::GoToLine()
{
    // The %1 in the prompt stays open for the highest line number allowed: with 250 it reads "(1 -
    // 250)". A translation has to keep it.
    return {
        .caption = tr("行へ移動"),
        .prompt = tr("行番号(&L) (1 - %1):"),
        .ok = tr("OK"),
        .cancel = tr("ｷｬﾝｾﾙ"),
    };
}

CEditorSettingsTexts DaltrixTexts::EditorSettings()
{
    // The placeholders text is a legend and is shown as it stands: its %f, %l, %c and %% are the
    // ones an editor command takes, as in the usage text of --editor. They are not numbered like
    // %1, so QString::arg would leave them alone, and a translation has to keep them unchanged.
    return {
        .caption = tr("ｴﾃﾞｨﾀの設定"),
        .editor = tr("ｴﾃﾞｨﾀ(&E):"),
        .ownCommand = tr("その他のｺﾏﾝﾄﾞ"),
        .command = tr("ｺﾏﾝﾄﾞ(&C):"),
        .placeholders = tr("%f ﾌｧｲﾙ名   %l 行   %c 桁   %% %"),
        .ok = tr("OK"),
        .cancel = tr("ｷｬﾝｾﾙ"),
    };
}

CProblemTexts DaltrixTexts::Problems()
{
    // The tables come from the recorded language and the headers below from the installed
    // translation. Both have to be set before this runs, which is why LoadDaltrixLanguage builds
    // last.
    const CProblemLanguage language = ProblemLanguage(ChosenLanguage());
    // A source text used twice has one translation, since the context is the same: .count and the
    // string IDS_PROBLEM_COUNT are both "問題 %1 件" and so always agree. Changing one literal alone
    // would part them.
    return {
        .title = tr("問題"),
        .lineHeader = tr("行"),
        .columnHeader = tr("桁"),
        .kindHeader = tr("種類"),
        .messageHeader = tr("内容"),
        .notListed = tr("ほか %1 件の問題は表示されません"),
        .count = tr("問題 %1 件"),
        .operandNames = language.operandNames,
        .showOnMap = tr("地図で表示(&M)"),
        .openInEditor = tr("ｴﾃﾞｨﾀで開く(&E)"),
        .kindNames = language.kindNames,
        .messages = language.messages,
    };
}

CLayersTexts DaltrixTexts::Layers()
{
    // The reasons are chosen by the same exact test for "en" as in ProblemLanguage, but in a place
    // of its own. A third language needs a branch in both, besides its entry in DaltrixLanguages()
    // and its name in LanguageName().
    return {
        .title = tr("参照ﾚｲﾔ"),
        .nameHeader = tr("名前"),
        .opacityHeader = tr("不透明度"),
        .reasonHeader = tr("状態"),
        .moveUp = tr("上へ(&U)"),
        .moveDown = tr("下へ(&N)"),
        .remove = tr("削除(&R)"),
        .showExtent = tr("ﾚｲﾔ全体を表示(&W)"),
        .reasons = ChosenLanguage() == QLatin1String("en") ? EnglishLayerProblems() : kLayerProblemTexts,
    };
}

} // namespace

// The codes of the languages the window can be shown in. The order counts: the first is the
// language in force until another is loaded, so it has to stay the one the tr() source texts are
// written in.
const QStringList& DaltrixLanguages()
{
    static const QStringList languages{QStringLiteral("ja"), QStringLiteral("en")};
    return languages;
}

// Each language is named in its own words and not through tr(), so that users find theirs even
// when the window is in one they cannot read. As in ProblemLanguage, a code other than "en" is
// taken as Japanese.
QString LanguageName(const QString& language)
{
    return language == QLatin1String("en") ? QStringLiteral("English") : QStringLiteral("日本語");
}

// Switches the texts to another language by rebuilding them all. The code is not checked against
// DaltrixLanguages(): an unknown one is recorded as given, and the problem and layer tables then
// are the Japanese ones.
void LoadDaltrixLanguage(const QString& language)
{
    // Recorded first, because Problems() and Layers() read it while the new set is built.
    ChosenLanguage() = language;
    // Has to come before the rebuild: tr() finds only what is installed when it is called, and the
    // results are stored, so a translation installed later would change nothing.
    InstallTranslations(language);
    // Replaces the contents of the one shared set. A reference a getter returned earlier stays
    // bound to its object and now shows the new language, but a pointer or iterator to a single
    // string or row inside it may no longer hold. If this is the first use of the set, it is also
    // built once by LoadedTexts(), already in the new language, and then overwritten.
    LoadedTexts() = CLoadedTexts();
}

// Returns a copy of the code last loaded, or "ja" when none was, so the caller's value does not
// change with a later switch.
QString DaltrixLanguage()
{
    return ChosenLanguage();
}

// The first call to this or another getter builds the whole set and registers the images; later
// calls just return the reference. Texts already copied into menus or widgets do not follow a
// change of language.
const CResources& DaltrixResources()
{
    return LoadedTexts().resources;
}

const CAboutBoxTexts& AboutBoxTexts()
{
    return LoadedTexts().aboutBox;
}

const CGoToLineTexts& GoToLineTexts()
{
    return LoadedTexts().goToLine;
}

const CEditorSettingsTexts& EditorSettingsTexts()
{
    return LoadedTexts().editorSettings;
}

const CLayersTexts& LayersTexts()
{
    return LoadedTexts().layers;
}

// The messages in this table are still patterns: %1 to %5 have to be filled for each problem, with
// the meanings told above kProblemMessages, before one can be shown.
const CProblemTexts& ProblemTexts()
{
    return LoadedTexts().problems;
}
