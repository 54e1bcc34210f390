/*
 * Drives the application from its start to its exit and checks what a user or a shell would see of
 * it. The fixture tests run a CDaltrixApp inside the test process: Start builds it from arguments,
 * commands go through the main frame, and answers to modal dialogs are set up before the command
 * that shows them. Captions, the object count, the recent-file entries and the stored settings
 * then tell what happened. The remaining tests run the program as a process of its own and compare
 * its status and output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/frame/DaltrixApp.h"
#include "app/frame/MainFrame.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/PathText.h"
#include "framework/qt/RecentFileList.h"
#include "framework/qt/SingleDocTemplate.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/CountedReads.h"

namespace {

// One object per RefPoint: a file of n objects reads into n objects.
QByteArray SceneryOf(int objects)
{
    // The two heading lines come once and each object adds three lines, so SceneryOf(2) has eight.
    // The object count then tells which version of a file was read.
    QByteArray text = "MaxNorth N35d41m0s\nMinEast E139d45m0s\n";
    for (int index = 0; index < objects; ++index)
        text += "RefPoint N35d40m12.3s E139d45m0s 0 1.0\nMoveTo -100 0 0\nDrawTo 100 0 0\n";
    return text;
}

// Takes the reason from the system in the current locale, so the expected message needs no fixed
// English text.
QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::system_category().message(error));
}

// A file under a name that need not be text.
void WriteBytes(const std::string& path, const QByteArray& bytes)
{
    // The path goes to the system byte by byte. A QString could not carry bytes that are not valid
    // text.
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.constData(), bytes.size());
    // ASSERT leaves this function only; the calling test runs on, with the failure recorded.
    ASSERT_TRUE(file.good()) << path;
}

// Holds one application at a time together with a temporary folder for its files. The helpers that
// reach the window or the document go through m_app, so Start has to come first.
class DaltrixAppTest : public testing::Test {
protected:
    // The settings outlive an application object, so they are cleared here; a recent file left by
    // an earlier test would otherwise show up in the menu.
    void SetUp() override
    {
        ClearSettings();
        m_startFolder = QDir::currentPath();
    }

    // The application goes first, while the folder with its files still exists, and the current
    // folder is put back before m_files deletes that folder.
    void TearDown() override
    {
        m_app.reset();
        QDir::setCurrent(m_startFolder);
    }

    // Turns each text into the bytes of a path and hands over to the overload below, which adds
    // the program's name.
    bool Start(const QStringList& arguments = {})
    {
        std::vector<std::string> bytes;
        for (const QString& argument : arguments)
            bytes.push_back(TextToPath(argument));
        return Start(bytes);
    }
    // The arguments as the system hands them over, after the program's name.
    bool Start(std::vector<std::string> arguments)
    {
        // The old application must be gone before the next is built. The assignment alone would
        // construct the new one first, and for a moment there would be two.
        m_app.reset();
        arguments.insert(arguments.begin(), "daltrix");
        m_app = std::make_unique<CDaltrixApp>(std::move(arguments));
        return m_app->InitInstance();
    }

    // An existing file of that name is replaced, which is how tests change a file behind the
    // application's back. The file is closed, and so written out, when the function returns.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The cast is unchecked and m_app is not tested, so this needs a Start that has made the main
    // window.
    CMainFrame* Frame() const { return static_cast<CMainFrame*>(m_app->GetMainWnd()); }
    // The caption as the window system shows it.
    QString ShownCaption() const { return Frame()->windowHandle()->title(); }
    CDaltrixDoc* Doc() const { return static_cast<CDaltrixDoc*>(m_app->GetDocTemplate()->GetDocument()); }
    size_t ObjectCount() const { return Doc()->GetObjects().size(); }
    QString Caption() const { return Frame()->windowTitle(); }
    QString OpenPath() const { return PathToText(Doc()->GetPathName()); }

    // Found by its place as the first menu of the bar, so it does not depend on the menu's title
    // or language.
    QMenu* FileMenu() const { return Frame()->menuBar()->actions().at(0)->menu(); }

    // The File menu's entries between its two separators, as the user sees them
    // when the menu opens.
    QStringList RecentEntries() const
    {
        // No menu is really opened here, so the signal that announces the opening is sent by hand
        // to bring the entries up to date.
        emit FileMenu()->aboutToShow();
        QStringList entries;
        int separators = 0;
        // Entries count while exactly one separator has been passed: those before it see 0 and
        // those after the second see 2. A disabled entry gets a mark, so the placeholder of an
        // empty list can be told from a file.
        for (QAction* action : FileMenu()->actions()) {
            if (action->isSeparator())
                ++separators;
            else if (separators == 1)
                entries.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
        }
        return entries;
    }

    // Runs the command as the menu, a button or a key would.
    void Command(unsigned int id) { Frame()->OnCommand(id); }

    // The text of the message box the command shows; empty when it shows none.
    QString MessageOf(unsigned int id)
    {
        // The answer is set up before the command runs, because the command does not return while
        // its message box waits. The text is copied out before the box is accepted and goes away.
        QString message;
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        Command(id);
        return message;
    }

    // The text of the message box of an open from the dialog whose file goes
    // between the choice in the dialog and its reading.
    QString MessageOfOpeningGone(const QString& path)
    {
        // Two modal windows come one after the other: this answers the file dialog, and MessageOf
        // then sets up the answer for the message box. The file has to exist while it is chosen,
        // so it is removed only after that.
        AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
            ChooseFile(dialog, path);
            QFile::remove(path);
        });
        return MessageOf(ID_FILE_OPEN);
    }

    // The dialog's answer has to be in place first, since the command blocks until the dialog
    // closes.
    void OpenWithDialog(const QString& path)
    {
        AnswerNextModal<QFileDialog>([path](QFileDialog* dialog) { ChooseFile(dialog, path); });
        Command(ID_FILE_OPEN);
    }

    QTemporaryDir m_files;
    QString m_startFolder;
    std::unique_ptr<CDaltrixApp> m_app;
};

TEST_F(DaltrixAppTest, StartsWithAnEmptyUntitledDocumentInAShownWindow)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Caption(), QStringLiteral("Untitled - daltrix"));
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(ObjectCount(), 0u);
    // With no recent files the menu shows one disabled placeholder instead of nothing.
    EXPECT_EQ(RecentEntries(), QStringList{QStringLiteral("最新のﾌｧｲﾙ (disabled)")});
}

TEST_F(DaltrixAppTest, CommandLineFileOpensAndShowsIt)
{
    const QString path = WriteFile(QStringLiteral("harbour.txt"), SceneryOf(2));
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Caption(), QStringLiteral("harbour.txt - daltrix"));
    EXPECT_EQ(ObjectCount(), 2u);
    EXPECT_TRUE(Frame()->isVisible());
}

// Switches other than the print switches leave a plain start; "/P" is not "/p".
TEST_F(DaltrixAppTest, SwitchesWithoutEffectStartAsWithoutThem)
{
    const QString path = WriteFile(QStringLiteral("harbour.txt"), SceneryOf(2));
    // Each round starts a new application with the same file, so a switch that printed, hid the
    // window or swallowed the file name would show in the caption or the visibility.
    for (const QString& option : {QStringLiteral("/P"), QStringLiteral("/Embedding"), QStringLiteral("-Automation"),
                                  QStringLiteral("/dde"), QStringLiteral("-x")}) {
        ASSERT_TRUE(Start({option, path})) << option.toStdString();
        EXPECT_EQ(Caption(), QStringLiteral("harbour.txt - daltrix")) << option.toStdString();
        EXPECT_TRUE(Frame()->isVisible());
    }
    // A switch alone must not be taken for the name of a file either.
    ASSERT_TRUE(Start({QStringLiteral("/dde")}));
    EXPECT_EQ(Caption(), QStringLiteral("Untitled - daltrix"));
}

// A Linux file name is bytes and need not be valid UTF-8. Such a file opens by its
// bytes, and the caption shows replacement characters for them; it stays out of
// the recent-file list, which keeps names as text and could not open it again.
TEST_F(DaltrixAppTest, AFileNameThatIsNoTextOpensByItsBytesAndStaysOutOfTheRecentFiles)
{
    // The document keeps the canonical path, so the folder is resolved first; a temporary folder
    // reached through a link would otherwise make the comparison below fail.
    const std::string folder = std::filesystem::canonical(TextToPath(m_files.path())).string();
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8, so no text stands for this name. Each
    // gives one replacement character in the caption, hence two of them below.
    const std::string path = folder + "/harbour-\xff\xfe.txt";
    WriteBytes(path, SceneryOf(2));
    ASSERT_TRUE(Start(std::vector<std::string>{path}));
    EXPECT_EQ(ObjectCount(), 2u);
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_EQ(ShownCaption(), QStringLiteral("harbour-\uFFFD\uFFFD.txt - daltrix"));
    EXPECT_EQ(RecentEntries(), QStringList{QStringLiteral("最新のﾌｧｲﾙ (disabled)")});

    // A file with a text name is added as usual, which shows that the list still works after the
    // skipped one.
    const QString other = WriteFile(QStringLiteral("other.txt"), SceneryOf(1));
    ASSERT_NE(m_app->OpenDocumentFile(other), nullptr);
    EXPECT_EQ(RecentEntries().size(), 1);
    m_app->ExitInstance();
    // The single key is File1, so the skipped file has left neither a key nor a gap in the
    // numbering.
    EXPECT_EQ(Profile().allKeys(), QStringList{QStringLiteral("Recent File List/File1")});
}

// Qt takes "[*]" in a caption for the place of a modified mark; a file's name is
// shown as it is.
TEST_F(DaltrixAppTest, TheCaptionShowsAFileNameWithSquareBracketsAsItIs)
{
    // The mark appears inside a name, alone, doubled and nested. The doubled one matters by
    // itself, because Qt reads "[*][*]" as an escaped "[*]" and would show one of the two.
    for (const QString& name : {QStringLiteral("a[*].txt"), QStringLiteral("[*]"), QStringLiteral("b[*][*]c[*].txt"),
                                QStringLiteral("[*[*]]")}) {
        ASSERT_TRUE(Start({WriteFile(name, SceneryOf(1))}));
        // The caption is read from the window handle, where Qt has already replaced its marks;
        // windowTitle() would return the text as it was set.
        EXPECT_EQ(ShownCaption(), name + QStringLiteral(" - daltrix"));
    }
}

TEST_F(DaltrixAppTest, CommandLinePathIsMadeAbsoluteAndCanonical)
{
    WriteFile(QStringLiteral("harbour.txt"), SceneryOf(1));
    // The link gives the file a second name, so a path made absolute but not canonical would end
    // in link.txt.
    QFile::link(m_files.filePath(QStringLiteral("harbour.txt")), m_files.filePath(QStringLiteral("link.txt")));
    QDir(m_files.path()).mkdir(QStringLiteral("sub"));
    QDir::setCurrent(m_files.path());
    // The double quotes are part of the argument itself and have to be taken off. Then
    // "./sub/../link.txt" loses its detour through sub, and the link leads to harbour.txt.
    ASSERT_TRUE(Start({QStringLiteral("\"./sub/../link.txt\"")}));
    EXPECT_EQ(OpenPath(), QFileInfo(m_files.filePath(QStringLiteral("harbour.txt"))).canonicalFilePath());
    EXPECT_EQ(Caption(), QStringLiteral("harbour.txt - daltrix"));
}

// Opening the file that is shown, by any of its names, reads nothing; after
// Ctrl+N, which stops following it, the file as changed meanwhile is read.
TEST_F(DaltrixAppTest, OpeningTheOpenFileAgainDoesNotReadItUntilAnotherDocumentCame)
{
    const QString path = WriteFile(QStringLiteral("harbour.txt"), SceneryOf(1));
    QFile::link(path, m_files.filePath(QStringLiteral("link.txt")));
    ASSERT_TRUE(Start({path}));
    // Created after Start, so the reading done at the start is not in the count and the numbers
    // below begin at zero.
    const CountedReads reads(*Doc(), *Frame());

    // Three ways lead to the open file: the dialog, a link to it and the first recent entry. None
    // of them may start a reading.
    OpenWithDialog(path);
    m_app->OpenDocumentFile(m_files.filePath(QStringLiteral("link.txt")));
    Command(ID_FILE_MRU_FILE1);
    EXPECT_EQ(reads.started, 0);
    EXPECT_EQ(ObjectCount(), 1u);

    Command(ID_FILE_NEW);
    EXPECT_EQ(Caption(), QStringLiteral("Untitled - daltrix"));
    EXPECT_EQ(ObjectCount(), 0u);
    // The file grows from one object to three while no document follows it, so a count of 3 below
    // proves that it was read anew and not taken from memory.
    WriteFile(QStringLiteral("harbour.txt"), SceneryOf(3));
    Command(ID_FILE_MRU_FILE1);
    EXPECT_EQ(reads.started, 1);
    EXPECT_EQ(ObjectCount(), 3u);
}

// On Linux two names that differ in case are two files.
TEST_F(DaltrixAppTest, NamesDifferingInCaseAreDifferentFiles)
{
    const QString lower = WriteFile(QStringLiteral("harbour.txt"), SceneryOf(1));
    const QString upper = WriteFile(QStringLiteral("Harbour.txt"), SceneryOf(2));
    ASSERT_TRUE(Start({lower}));
    OpenWithDialog(upper);
    EXPECT_EQ(Caption(), QStringLiteral("Harbour.txt - daltrix"));
    EXPECT_EQ(ObjectCount(), 2u);
    // Both names stay in the recent list; a comparison that ignored case would have merged them
    // into one entry.
    EXPECT_EQ(RecentEntries().size(), 2);
}

TEST_F(DaltrixAppTest, OpenDialogOpensTheChosenFile)
{
    // The name has no extension, so the dialog's filter must let such files through.
    const QString path = WriteFile(QStringLiteral("harbour"), SceneryOf(2));
    ASSERT_TRUE(Start());
    QString title;
    QStringList filters;
    // Title and filters are copied while the dialog is open, since it cannot be asked once the
    // command has returned.
    AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        ChooseFile(dialog, path);
    });
    Command(ID_FILE_OPEN);
    EXPECT_EQ(title, QStringLiteral("開く"));
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters.front().startsWith(QStringLiteral("すべてのﾌｧｲﾙ (*.*)")));
    EXPECT_EQ(Caption(), QStringLiteral("harbour - daltrix"));
    EXPECT_EQ(ObjectCount(), 2u);
}

TEST_F(DaltrixAppTest, CancelledOpenDialogChangesNothing)
{
    const QString path = WriteFile(QStringLiteral("harbour.txt"), SceneryOf(2));
    ASSERT_TRUE(Start({path}));
    // Rejecting stands for the user's Cancel; the document opened before must stay as it was, in
    // caption and content.
    AnswerNextModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    Command(ID_FILE_OPEN);
    EXPECT_EQ(Caption(), QStringLiteral("harbour.txt - daltrix"));
    EXPECT_EQ(ObjectCount(), 2u);
}

// The message box names the file as text: its control characters written out
// and its "%1" left as it is.
TEST_F(DaltrixAppTest, AFailedOpenNamesTheFileAsText)
{
    // The name holds an escape character and a "%1". Put into a message with arg() carelessly, the
    // "%1" could be replaced by the text that follows, such as the reason.
    const QString gone = WriteFile(QStringLiteral("gone\x1b[2J%1.txt"), SceneryOf(1));
    ASSERT_TRUE(Start());
    const QString message = MessageOfOpeningGone(gone);
    EXPECT_TRUE(message.contains(m_files.filePath(QStringLiteral("gone\\x1b[2J%1.txt")))) << message.toStdString();
    // The written-out form alone is not enough: the raw character must not be in the message as
    // well.
    EXPECT_FALSE(message.contains(QChar(0x1b))) << message.toStdString();
}

// A failed open leaves an empty, untitled document that has forgotten the file
// shown before, so that this file can be opened again.
TEST_F(DaltrixAppTest, FailedOpenEmptiesTheDocumentAndNamesFileAndReason)
{
    const QString shown = WriteFile(QStringLiteral("shown.txt"), SceneryOf(2));
    const QString gone = WriteFile(QStringLiteral("gone.txt"), SceneryOf(1));
    ASSERT_TRUE(Start({shown}));

    const QString message = MessageOfOpeningGone(gone);
    // The message has to name both the file and the system's reason, here ENOENT because the file
    // was removed after the choice.
    EXPECT_TRUE(message.contains(gone)) << message.toStdString();
    EXPECT_TRUE(message.contains(SystemReason(ENOENT))) << message.toStdString();
    EXPECT_EQ(Caption(), QStringLiteral("Untitled - daltrix"));
    EXPECT_EQ(ObjectCount(), 0u);
    EXPECT_TRUE(OpenPath().isEmpty());
    // The file that failed was not added, so the one entry is the file shown before.
    EXPECT_EQ(RecentEntries().size(), 1);

    // Had the document kept the old path, this would count as opening the file already shown,
    // nothing would be read and the object count would stay 0.
    OpenWithDialog(shown);
    EXPECT_EQ(Caption(), QStringLiteral("shown.txt - daltrix"));
    EXPECT_EQ(ObjectCount(), 2u);
}

TEST_F(DaltrixAppTest, RecentFilesKeepTheFourLatestLatestFirst)
{
    // Files in the current folder are listed by their bare names, which keeps the expected entries
    // short and free of the temporary path.
    QDir::setCurrent(m_files.path());
    ASSERT_TRUE(Start());
    // Five files go into a list of four, so a.txt, the oldest, drops out. Qt takes "&" in a menu
    // text as the mark of a shortcut letter, so the one in d&e.txt has to be doubled to be seen.
    for (const QString& name : {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                                QStringLiteral("d&e.txt"), QStringLiteral("f.txt")})
        m_app->OpenDocumentFile(WriteFile(name, SceneryOf(1)));
    EXPECT_EQ(RecentEntries(),
              (QStringList{QStringLiteral("&1 f.txt"), QStringLiteral("&2 d&&e.txt"), QStringLiteral("&3 c.txt"),
                           QStringLiteral("&4 b.txt")}));

    // c.txt stood third and moves to the front. f.txt and d&e.txt each go down one place, b.txt
    // keeps the fourth, and nothing appears twice.
    m_app->OpenDocumentFile(m_files.filePath(QStringLiteral("c.txt")));
    EXPECT_EQ(RecentEntries(),
              (QStringList{QStringLiteral("&1 c.txt"), QStringLiteral("&2 f.txt"), QStringLiteral("&3 d&&e.txt"),
                           QStringLiteral("&4 b.txt")}));
    for (QAction* action : FileMenu()->actions()) {
        // The recent entries are picked out by the "&" before their number, which opens their
        // text.
        if (action->text().startsWith(QLatin1Char('&'))) {
            EXPECT_EQ(action->statusTip(), QStringLiteral("指定のﾌｧｲﾙを開く"));
        }
    }
}

TEST_F(DaltrixAppTest, RecentFileOutsideTheCurrentFolderShowsItsShortenedPath)
{
    const QString path = WriteFile(QStringLiteral("harbour.txt"), SceneryOf(1));
    ASSERT_TRUE(Start({path}));
    const QString entry = RecentEntries().value(0);
    // The current folder is not the file's folder here, so the entry shows the path, cut to at
    // most 30 characters.
    EXPECT_EQ(entry, QStringLiteral("&1 ") + AbbreviateName(QFileInfo(path).canonicalFilePath(), 30));
    // The three characters taken off are "&1 ", the number in front of the path.
    EXPECT_LE(entry.size() - 3, 30);
    EXPECT_TRUE(entry.endsWith(QStringLiteral("/harbour.txt")));
}

TEST_F(DaltrixAppTest, DeletedRecentFileIsRemovedAndLeavesTheDocumentEmpty)
{
    QDir::setCurrent(m_files.path());
    const QString gone = WriteFile(QStringLiteral("gone.txt"), SceneryOf(1));
    const QString shown = WriteFile(QStringLiteral("shown.txt"), SceneryOf(2));
    // gone.txt is opened first and shown.txt after it, so gone.txt becomes the second entry, the
    // one that ID_FILE_MRU_FILE1 + 1 opens.
    ASSERT_TRUE(Start({gone}));
    m_app->OpenDocumentFile(shown);
    QFile::remove(gone);

    const QString message = MessageOf(ID_FILE_MRU_FILE1 + 1);
    EXPECT_TRUE(message.contains(QFileInfo(gone).absoluteFilePath())) << message.toStdString();
    EXPECT_TRUE(message.contains(SystemReason(ENOENT))) << message.toStdString();
    // The failed entry leaves the list and shown.txt stays, though the document no longer shows
    // it.
    EXPECT_EQ(RecentEntries(), QStringList{QStringLiteral("&1 shown.txt")});
    EXPECT_EQ(ObjectCount(), 0u);
    EXPECT_EQ(Caption(), QStringLiteral("Untitled - daltrix"));
}

TEST_F(DaltrixAppTest, RecentFileListIsReadAtStartAndWrittenAtTheEnd)
{
    const QString kept = WriteFile(QStringLiteral("kept.txt"), SceneryOf(1));
    {
        // The inner block ends the life of this QSettings, which writes its values out before the
        // application reads them.
        QSettings profile = Profile();
        profile.setValue(QStringLiteral("Recent File List/File1"), kept);
        // File2 is left out on purpose: the list closes the gap, and this path becomes entry 2.
        // The file does not have to exist to be listed.
        profile.setValue(QStringLiteral("Recent File List/File3"), QStringLiteral("/elsewhere/old.txt"));
    }
    QDir::setCurrent(m_files.path());
    ASSERT_TRUE(Start());
    EXPECT_EQ(RecentEntries(), (QStringList{QStringLiteral("&1 kept.txt"), QStringLiteral("&2 /elsewhere/old.txt")}));
    m_app->OpenDocumentFile(WriteFile(QStringLiteral("new.txt"), SceneryOf(1)));
    // The list is written on exit. new.txt came last and becomes File1, which moves kept.txt to
    // File2 and the old path to File3, now without a gap.
    EXPECT_EQ(m_app->ExitInstance(), 0);

    QSettings profile = Profile();
    profile.beginGroup(QStringLiteral("Recent File List"));
    EXPECT_EQ(profile.childKeys(),
              (QStringList{QStringLiteral("File1"), QStringLiteral("File2"), QStringLiteral("File3")}));
    EXPECT_EQ(profile.value(QStringLiteral("File1")).toString(), m_files.filePath(QStringLiteral("new.txt")));
    EXPECT_EQ(profile.value(QStringLiteral("File3")).toString(), QStringLiteral("/elsewhere/old.txt"));
}

TEST_F(DaltrixAppTest, ARunWithOneFileLeavesOnlyItsPathInTheSettings)
{
    const QString path = WriteFile(QStringLiteral("harbour.txt"), SceneryOf(1));
    ASSERT_TRUE(Start({path}));
    m_app->ExitInstance();

    QSettings profile = Profile();
    // allKeys covers the whole settings file, so any other value written by such a run, such as a
    // default, would fail here.
    EXPECT_EQ(profile.allKeys(), QStringList{QStringLiteral("Recent File List/File1")});
    EXPECT_EQ(profile.value(QStringLiteral("Recent File List/File1")).toString(), path);
}

// The value read at the start is written back at the end unless it is zero.
TEST_F(DaltrixAppTest, PreviewPagesIsWrittenBackUnlessZero)
{
    // An empty optional means that the key is absent. Stored 2 comes back as 2, while both a
    // missing value and a stored 0 leave no key.
    struct Case {
        std::optional<int> stored;
        std::optional<int> written;
    };
    for (const Case& c : {Case{2, 2}, Case{std::nullopt, std::nullopt}, Case{0, std::nullopt}}) {
        ClearSettings();
        if (c.stored)
            Profile().setValue(QStringLiteral("Settings/PreviewPages"), *c.stored);
        ASSERT_TRUE(Start());
        // The stored value is taken away while the application runs. A key found afterwards was
        // therefore written on exit and is not the one put there before the start.
        Profile().remove(QStringLiteral("Settings"));
        m_app->ExitInstance();
        const QVariant written = Profile().value(QStringLiteral("Settings/PreviewPages"));
        // A missing key would read as 0 through toInt(), so isValid() keeps "not written" apart
        // from "written as 0".
        EXPECT_EQ(written.isValid() ? std::optional(written.toInt()) : std::nullopt, c.written)
            << "stored " << c.stored.value_or(-1);
    }
}

TEST_F(DaltrixAppTest, PrintsOnePageOfTheOpenDocument)
{
    const QString path = WriteFile(QStringLiteral("harbour.txt"), SceneryOf(2));
    ASSERT_TRUE(Start({path}));
    // Printing into a PDF file needs no printer on the machine, and the result can be inspected.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_files.filePath(QStringLiteral("page.pdf")));
    ASSERT_TRUE(m_app->PrintDirect(printer));

    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The line end belongs to the pattern: without it "/Type /Pages", the node that holds the
    // pages, would be counted as well.
    EXPECT_EQ(bytes.count("/Type /Page\n"), 1) << "pages in the PDF";
}

// Ctrl+P asks for the printer; cancelled, it prints nothing and says nothing.
TEST_F(DaltrixAppTest, CtrlPAsksForThePrinterAndACancelPrintsNothing)
{
    const QString path = WriteFile(QStringLiteral("harbour.txt"), SceneryOf(2));
    ASSERT_TRUE(Start({path}));
    // Output written under a relative name would land in this folder, where the listing at the end
    // of the test would find it.
    QDir::setCurrent(m_files.path());
    Frame()->activateWindow();
    // A shortcut reaches the window only while it is active, so the key must not be sent before
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    bool asked = false;
    AnswerNextModal<QPrintDialog>([&asked](QPrintDialog* dialog) {
        asked = true;
        dialog->reject();
    });
    QTest::keySequence(Frame(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_TRUE(asked);
    // Lets pending events run, so that a message box shown with a delay would be open when the
    // next line looks for one.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(ObjectCount(), 2u);
    // The folder must hold just the file that the test wrote, so the cancelled command has left no
    // output behind.
    EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files), QStringList{QStringLiteral("harbour.txt")});
}

// The word HARBOUR in the arguments or the error stands for the path of a real file, which is
// known only when the test runs.
struct CommandLineCase {
    const char* name;
    QStringList arguments;
    QString error;
};

// Lets GoogleTest describe a case by its arguments and error. PrintToString also makes the control
// characters in some of the names readable.
void PrintTo(const CommandLineCase& c, std::ostream* out)
{
    *out << c.name << ": " << testing::PrintToString(c.arguments) << " tells " << testing::PrintToString(c.error);
}

// The program itself, run with a command line that ends it at once.
class CommandLineFailureTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineFailureTest, TellsOnStandardErrorAndEndsWithStatusOne)
{
    // The program gets a new home folder in each run, so its settings come neither from the user
    // nor from another case.
    QTemporaryDir home;
    const QString harbour = home.filePath(QStringLiteral("harbour.txt"));
    QFile file(harbour);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SceneryOf(1));
    file.close();

    // Only an argument that is exactly HARBOUR is replaced; the other words go to the program as
    // the table has them.
    QStringList arguments;
    for (const QString& argument : GetParam().arguments)
        arguments.append(argument == QLatin1String("HARBOUR") ? harbour : argument);
    const ProgramRun run = RunDaltrix(home.path(), arguments);
    EXPECT_EQ(run.status, 1);
    // The parameter is constant and replace() changes its string in place, so it works on a copy.
    const QString expected = QStringLiteral("daltrix: ")
        + QString(GetParam().error).replace(QLatin1String("HARBOUR"), harbour);
    // Other lines may stand beside this one on standard error. The line end in the pattern still
    // makes sure that nothing follows the expected message.
    EXPECT_TRUE(QString::fromLocal8Bit(run.err).contains(expected + QLatin1Char('\n'))) << expected.toStdString();
}

TEST(DaltrixProgram, HelpAndVersionAreToldOnStandardOutputWithoutAWindow)
{
    QTemporaryDir home;
    const ProgramRun help = RunDaltrix(home.path(), {QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("usage: daltrix [--fit] [FILE]\n")) << help.out.toStdString();
    // Only the options are looked for, so the wording around them can change without breaking the
    // test.
    for (const char* option : {"/p FILE", "/pt FILE PRINTER DRIVER PORT", "--help", "--version"})
        EXPECT_TRUE(help.out.contains(option)) << option;

    // The version wins over a file; the usage over both.
    const ProgramRun version = RunDaltrix(home.path(), {QStringLiteral("--version"), QStringLiteral("harbour.txt")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "daltrix " DALTRIX_PROJECT_VERSION "\n");
    // The help switch comes second here and still wins, so the result does not depend on the order
    // of the switches.
    const ProgramRun both = RunDaltrix(home.path(), {QStringLiteral("--version"), QStringLiteral("--help")});
    EXPECT_EQ(both.out, help.out);

    // Telling how to start is no session: no settings are written.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral(".config/Veltram-Soft"))));
}

// The bytes of a name reach the document from the command line as they are.
TEST(DaltrixProgram, AFileNameThatIsNoTextIsOpenedFromTheCommandLine)
{
    QTemporaryDir home;
    const std::string folder = TextToPath(home.path());
    WriteBytes(folder + "/harbour.txt", SceneryOf(1));
    WriteBytes(folder + "/harbour-\xff.txt", SceneryOf(1));
    // The settings lie under the home folder given to the run, so the test can look into them and
    // remove them between runs.
    const QString settingsFile = home.filePath(QStringLiteral(".config/Veltram-Soft/daltrix.conf"));
    // The shell hands the bytes over; Qt's process starter takes only text.
    const auto printFrom = [&](const char* name) {
        // The shell gets the program's path as $0, and printf turns an octal escape in the name
        // into its byte. The quotes keep the result one argument, and exec puts the program in the
        // shell's place, so the status is the program's own.
        return RunProgram(home.path(), QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("exec \"$0\" /p \"$(printf '%1')\"").arg(QLatin1String(name)),
                           QStringLiteral(DALTRIX_EXECUTABLE)});
    };

    // Opened, so it goes on to look for a printer; the text name goes into the
    // recent-file list, the other does not.
    ProgramRun run = printFrom("harbour.txt");
    // Status 1 is expected even for a file that opened: the missing printer ends the run. That
    // message rather than "cannot open" is the proof of the opening.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("daltrix: no printer available\n")) << run.err.toStdString();
    EXPECT_TRUE(QSettings(settingsFile, QSettings::IniFormat).contains(QStringLiteral("Recent File List/File1")));
    // Removed so that the second run starts without settings; the File1 key of the first would
    // otherwise make the last check fail.
    ASSERT_TRUE(QFile::remove(settingsFile));

    // Octal 377 is the byte 0xff, the one in the name of the second file written above.
    run = printFrom("harbour-\\377.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("daltrix: no printer available\n")) << run.err.toStdString();
    EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).allKeys(), QStringList());
}

// A missing file is named as it was typed, not as a full path. In the rows that use HARBOUR, "no
// printer available" shows that the switch was understood and the file opened, whichever came
// first. The "%1" and escape characters in names must come through the message without being
// replaced or sent raw.
INSTANTIATE_TEST_SUITE_P(
    Switches, CommandLineFailureTest,
    testing::Values(CommandLineCase{"MissingFile",
                                    {QStringLiteral("nosuch.txt")},
                                    QStringLiteral("cannot open nosuch.txt: ") + SystemReason(ENOENT)},
                    CommandLineCase{"PrintAMissingFile",
                                    {QStringLiteral("/p"), QStringLiteral("nosuch.txt")},
                                    QStringLiteral("cannot open nosuch.txt: ") + SystemReason(ENOENT)},
                    CommandLineCase{"MissingFileOfAHostileName",
                                    {QStringLiteral("m\x1b[2J\n%1.txt")},
                                    QStringLiteral("cannot open m\\x1b[2J\\n%1.txt: ") + SystemReason(ENOENT)},
                    CommandLineCase{"PrintWithoutAFile", {QStringLiteral("/p")}, QStringLiteral("no file to print")},
                    CommandLineCase{"PrintWithoutAPrinter",
                                    {QStringLiteral("/p"), QStringLiteral("HARBOUR")},
                                    QStringLiteral("no printer available")},
                    CommandLineCase{"PrintSwitchAfterTheFileWithoutAPrinter",
                                    {QStringLiteral("HARBOUR"), QStringLiteral("-p")},
                                    QStringLiteral("no printer available")},
                    CommandLineCase{"PrintToAnUnknownPrinter",
                                    {QStringLiteral("/pt"), QStringLiteral("HARBOUR"), QStringLiteral("Office"),
                                     QStringLiteral("driver"), QStringLiteral("port")},
                                    QStringLiteral("no printer named \"Office\"")},
                    CommandLineCase{"PrintToAPrinterOfAHostileName",
                                    {QStringLiteral("/pt"), QStringLiteral("HARBOUR"), QStringLiteral("Off\x1b[2J%1"),
                                     QStringLiteral("driver"), QStringLiteral("port")},
                                    QStringLiteral("no printer named \"Off\\x1b[2J%1\"")},
                    // Qt's own options are switches like any other, ignored: the word after
                    // them is the file to print.
                    CommandLineCase{"QtStyleOptionIsIgnored",
                                    {QStringLiteral("/p"), QStringLiteral("-style"), QStringLiteral("HARBOUR")},
                                    QStringLiteral("no printer available")},
                    CommandLineCase{"QtPlatformOptionIsIgnored",
                                    {QStringLiteral("-platform"), QStringLiteral("HARBOUR"), QStringLiteral("/p")},
                                    QStringLiteral("no printer available")},
                    CommandLineCase{"QtSessionOptionIsIgnored",
                                    {QStringLiteral("-session"), QStringLiteral("HARBOUR"), QStringLiteral("-p")},
                                    QStringLiteral("no printer available")},
                    // A name that begins with "-" is an unknown switch, ignored and
                    // told; after "--" it is the file.
                    CommandLineCase{"ADashedNameIsAnUnknownSwitch",
                                    {QStringLiteral("/p"), QStringLiteral("-dash %1.txt")},
                                    QStringLiteral("the unknown switch -dash %1.txt is ignored: a file name that "
                                                   "begins with - or / goes after --")},
                    CommandLineCase{"ADashedNameAfterTheEndOfSwitchesIsTheFile",
                                    {QStringLiteral("/p"), QStringLiteral("--"), QStringLiteral("-dash %1.txt")},
                                    QStringLiteral("cannot open -dash %1.txt: ") + SystemReason(ENOENT)}),
    CaseName());

} // namespace
