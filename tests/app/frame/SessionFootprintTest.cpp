// What a whole session leaves on disk, and start-up over broken settings.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/frame/DaltrixApp.h"
#include "framework/qt/FrameWnd.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"
#include "framework/qt/SingleDocTemplate.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

const QByteArray kScenery = "MaxNorth N35d41m0s\nMinEast E139d45m0s\n"
                            "RefPoint N35d40m12.3s E139d45m0s 0 1.0\nMoveTo -100 0 0\nDrawTo 100 0 0\n";

// Every file under the folders, with its size and time of last change.
QMap<QString, QString> FilesUnder(const QStringList& roots)
{
    QMap<QString, QString> files;
    for (const QString& root : roots) {
        QDirIterator walk(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            walk.next();
            files.insert(walk.filePath(),
                         QString::number(walk.fileInfo().size()) + QLatin1Char(' ')
                             + walk.fileInfo().lastModified().toString(Qt::ISODateWithMs));
        }
    }
    return files;
}

// The files that are new or changed since the earlier listing, and the ones gone.
QStringList Changes(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList changed;
    for (auto file = after.begin(); file != after.end(); ++file)
        if (before.value(file.key()) != file.value())
            changed.append(file.key());
    for (auto file = before.begin(); file != before.end(); ++file)
        if (!after.contains(file.key()))
            changed.append(file.key() + QStringLiteral(" (removed)"));
    return changed;
}

class SessionFootprint : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        m_startFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_work.path()));
        QFile file(m_work.filePath(QStringLiteral("harbour.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kScenery);
    }
    void TearDown() override
    {
        m_app.reset();
        QDir::setCurrent(m_startFolder);
    }

    bool Start()
    {
        m_app = std::make_unique<CDaltrixApp>(std::vector<std::string>{"daltrix", "harbour.txt"});
        return m_app->InitInstance();
    }
    CFrameWnd* Frame() const { return m_app->GetMainWnd(); }
    CDaltrixDoc* Doc() const { return static_cast<CDaltrixDoc*>(m_app->GetDocTemplate()->GetDocument()); }

    QTemporaryDir m_work;
    QString m_startFolder;
    std::unique_ptr<CDaltrixApp> m_app;
};

// Opening, printing to a PDF file, the commands that would write a document,
// every accelerator (whatever dialog it opens is cancelled) and quitting change
// no file under the home, the settings folder or the working folder, the open
// file included, but the settings file and the PDF file asked for.
TEST_F(SessionFootprint, WritesNothingButTheSettingsAndThePrintedFile)
{
    const QString settingsFile = Profile().fileName();
    QFile::remove(settingsFile);
    const QStringList roots{QDir::homePath(), qEnvironmentVariable("XDG_CONFIG_HOME"), m_work.path()};
    const QMap<QString, QString> before = FilesUnder(roots);

    ASSERT_TRUE(Start());
    ASSERT_EQ(Doc()->GetObjects().size(), 1u);
    const QString pdfFile = m_work.filePath(QStringLiteral("page.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        ASSERT_TRUE(m_app->PrintDirect(printer));
    }
    for (const unsigned int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_MRU_FILE1, ID_EDIT_UNDO, ID_EDIT_CUT,
                                  ID_EDIT_COPY, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE})
        Frame()->OnCommand(id);
    ASSERT_EQ(Doc()->GetObjects().size(), 1u);

    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    QTimer cancelDialogs;
    QStringList cancelled;
    QObject::connect(&cancelDialogs, &QTimer::timeout, [&cancelled] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            cancelled.append(QString::fromLatin1(dialog->metaObject()->className()));
            dialog->reject();
        }
    });
    cancelDialogs.start(10);
    for (const CAccelerator& accelerator : m_app->GetResources().accelerators) {
        const QKeyCombination key = accelerator.key[0];
        QTest::keyClick(Frame(), key.key(), key.keyboardModifiers());
        QApplication::processEvents();
    }
    cancelDialogs.stop();
    // The keys reached the commands: Ctrl+N emptied the document, Ctrl+O showed the
    // open dialog.
    EXPECT_TRUE(Doc()->GetObjects().empty());
    EXPECT_TRUE(cancelled.contains(QStringLiteral("QFileDialog"))) << cancelled.join(' ').toStdString();
    EXPECT_TRUE(Frame()->isVisible());
    Frame()->OnCommand(ID_APP_EXIT);
    EXPECT_FALSE(Frame()->isVisible());
    m_app->ExitInstance();

    // Qt's own file dialog keeps its history in Qt's shared settings file, whatever
    // program shows it; that file holds nothing else.
    const QString qtDialogSettings = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    EXPECT_EQ(QSettings(qtDialogSettings, QSettings::IniFormat).childGroups(), QStringList{"FileDialog"});
    QStringList expected{settingsFile, pdfFile, qtDialogSettings};
    QStringList changed = Changes(before, FilesUnder(roots));
    expected.sort();
    changed.sort();
    EXPECT_EQ(changed, expected);
}

struct BrokenSettings {
    const char* name;
    // Puts the broken settings in place of the settings file.
    std::function<void(const QString& settingsFile)> make;
};

void WriteSettings(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void PrintTo(const BrokenSettings& settings, std::ostream* out)
{
    *out << settings.name;
}

class StartsOverBrokenSettings : public SessionFootprint, public testing::WithParamInterface<BrokenSettings> {};

// The settings are the program's own; whatever happened to them, it starts with
// its window and the file of its command line.
TEST_P(StartsOverBrokenSettings, WithTheWindowAndTheFile)
{
    const QString settingsFile = Profile().fileName();
    QFile::remove(settingsFile);
    GetParam().make(settingsFile);

    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(Doc()->GetObjects().size(), 1u);
    Frame()->close();
    m_app->ExitInstance();
    m_app.reset();

    QFile::setPermissions(settingsFile, QFile::ReadOwner | QFile::WriteOwner);
    QDir(settingsFile).removeRecursively();
    QFile::remove(settingsFile);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StartsOverBrokenSettings,
    testing::Values(BrokenSettings{"BinaryNoise",
                                   [](const QString& path) {
                                       QByteArray noise;
                                       for (int i = 0; i < 4096; ++i)
                                           noise += static_cast<char>((i * 7919) % 256);
                                       WriteSettings(path, noise);
                                   }},
                    BrokenSettings{"MalformedEntries",
                                   [](const QString& path) {
                                       WriteSettings(
                                           path,
                                           QByteArray("[Recent File List\nFile1=\nFile2=\"unterminated\nFile3=")
                                               + QByteArray(100000, 'x') + "\n[Settings]\nPreviewPages=1e999\n"
                                               + QByteArray("File4=\0\0\0\n", 10) + "=\n[[]]\n");
                                   }},
                    BrokenSettings{"RecentFilesThatAreNoFiles",
                                   [](const QString& path) {
                                       WriteSettings(
                                           path,
                                           "[Recent%20File%20List]\nFile1=/\nFile2=/dev/zero\nFile3=\nFile4=no such\n");
                                   }},
                    BrokenSettings{"AFolderInItsPlace", [](const QString& path) { QDir().mkpath(path); }},
                    BrokenSettings{"Unreadable",
                                   [](const QString& path) {
                                       WriteSettings(path, "[Settings]\nPreviewPages=2\n");
                                       QFile::setPermissions(path, {});
                                   }}),
    CaseName());

struct SettingsInTheWay {
    const char* name;
    // Under the settings folder ~/.config.
    const char* path;
    bool fifo; // else a folder
    // Whether the program reads that file and so tells on stderr that it does not.
    bool told;
};

void PrintTo(const SettingsInTheWay& thing, std::ostream* out)
{
    *out << thing.name << ": " << (thing.fifo ? "a FIFO" : "a folder") << " at ~/.config/" << thing.path;
}

bool IsFifo(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

class StartsBesideSettingsThatAreNoFile : public testing::TestWithParam<SettingsInTheWay> {};

// Reading a FIFO would wait for ever. The program itself is run, so that a start
// that waits fails after a while instead of holding up the tests; it prints a
// page, which ends it at once (here without a printer) after reading and writing
// its settings.
TEST_P(StartsBesideSettingsThatAreNoFile, WithoutWaitingAndLeavesThemAlone)
{
    QTemporaryDir home;
    {
        QFile file(home.filePath(QStringLiteral("harbour.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kScenery);
    }
    const QString thing = home.filePath(QStringLiteral(".config/") + QLatin1String(GetParam().path));
    const QString folder = QFileInfo(thing).path();
    ASSERT_TRUE(QDir().mkpath(folder));
    if (GetParam().fifo)
        ASSERT_EQ(::mkfifo(QFile::encodeName(thing).constData(), 0600), 0);
    else
        ASSERT_TRUE(QDir().mkpath(thing));

    const ProgramRun run = RunDaltrix(home.path(), {QStringLiteral("/p"), QStringLiteral("harbour.txt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("daltrix: no printer available\n")) << run.err.toStdString();
    const QByteArray notice = "daltrix: the settings file " + QFile::encodeName(thing)
        + " is not a regular file: starting without settings and leaving it alone\n";
    EXPECT_EQ(run.err.count(notice), GetParam().told ? 1 : 0) << run.err.toStdString();

    EXPECT_EQ(IsFifo(thing), GetParam().fifo);
    EXPECT_EQ(QFileInfo(thing).isDir(), !GetParam().fifo);
    const QString settingsFile = home.filePath(QStringLiteral(".config/Veltram-Soft/daltrix.conf"));
    if (GetParam().told)
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(thing).fileName()});
    else
        EXPECT_TRUE(QSettings(settingsFile, QSettings::IniFormat).contains(QStringLiteral("Recent File List/File1")));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StartsBesideSettingsThatAreNoFile,
    testing::Values(SettingsInTheWay{"AFifoInPlaceOfTheSettingsFile", "Veltram-Soft/daltrix.conf", true, true},
                    SettingsInTheWay{"AFolderInPlaceOfTheSettingsFile", "Veltram-Soft/daltrix.conf", false, true},
                    // Qt would read the organisation's file as well; the program reads only its own.
                    SettingsInTheWay{"AFifoInPlaceOfTheOrganisationsFile", "Veltram-Soft.conf", true, false}),
    CaseName());

} // namespace
