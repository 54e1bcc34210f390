#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <string>
#include <system_error>

#include "framework/qt/RecentFileList.h"
#include "framework/qt/SingleDocTemplate.h"
#include "model/document/DaltrixDoc.h"
#include "tests/support/AppTestSupport.h"
#include "tests/support/ScratchFile.h"
#include "view/DaltrixView.h"

namespace {

constexpr const char* kScenery = "RefPoint N0d0m0s E0d0m0s 0 1.0\nMoveTo 0 0 0\nDrawTo 100 0 0\n";
const QString kRefused = QStringLiteral("ﾄﾞﾛｯﾌﾟで開けるのは1つのﾌｧｲﾙだけです");

QMimeData* FilesData(const std::vector<std::string>& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
    data->setUrls(urls);
    return data;
}

// A drag from a file manager, over the window and dropped there, as Qt hands it
// to the widget that takes drops under the pointer: the frame, wherever the
// pointer is, for nothing inside it takes drops of its own.
class FileDropTest : public StartedAppTest {
protected:
    CDaltrixDoc& Doc() const { return *m_frame->GetActiveDocument(); }

    // Whether the frame would take the drop of what is dragged over the window:
    // Qt follows the drag's coming in with a move at the same place, whose answer
    // the pointer shows.
    bool Enter(const QMimeData& data)
    {
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_frame, &enter);
        QDragMoveEvent move(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_frame, &move);
        return enter.isAccepted() && move.isAccepted();
    }
    void Leave()
    {
        QDragLeaveEvent leave;
        QApplication::sendEvent(m_frame, &leave);
    }
    bool Drop(const QMimeData& data)
    {
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_frame, &drop);
        return drop.isAccepted();
    }
};

TEST_F(FileDropTest, ADroppedFileOpensAsThroughTheOpenDialog)
{
    EXPECT_TRUE(m_frame->acceptDrops());
    for (QWidget* child : m_frame->findChildren<QWidget*>())
        EXPECT_FALSE(child->acceptDrops()) << child->metaObject()->className();

    const ScratchFile file(kScenery, "harbour.txt");
    const std::unique_ptr<QMimeData> data(FilesData({file.Path()}));
    EXPECT_TRUE(Enter(*data));
    EXPECT_EQ(Pane(0), QStringLiteral("既存のﾌｧｲﾙを開く"));
    EXPECT_TRUE(Drop(*data));
    EXPECT_EQ(Pane(0), QStringLiteral("ﾚﾃﾞｨ"));
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("harbour.txt - daltrix"));
    EXPECT_EQ(Doc().GetObjects().size(), 1u);
    ASSERT_EQ(m_app.GetRecentFileList().GetCount(), 1);
    EXPECT_EQ(m_app.GetRecentFileList()[0].toStdString(), std::filesystem::canonical(file.Path()).string());
}

// Several files, a folder, a web address or a text: a viewer of one file at a
// time takes none of them, and pane 0 says what it takes while the drag is over
// the window.
TEST_F(FileDropTest, AnythingButOneFileIsRefused)
{
    const ScratchFile first(kScenery, "first.txt");
    const ScratchFile second(kScenery, "second.txt");
    auto* web = new QMimeData;
    web->setUrls({QUrl(QStringLiteral("https://example.org/harbour.txt"))});
    auto* text = new QMimeData;
    text->setText(QString::fromStdString(first.Path()));
    const std::pair<const char*, std::unique_ptr<QMimeData>> cases[] = {
        {"two files", std::unique_ptr<QMimeData>(FilesData({first.Path(), second.Path()}))},
        {"a folder", std::unique_ptr<QMimeData>(FilesData({first.Folder().string()}))},
        {"a web address", std::unique_ptr<QMimeData>(web)},
        {"a text", std::unique_ptr<QMimeData>(text)},
    };
    for (const auto& [name, data] : cases) {
        EXPECT_FALSE(Enter(*data)) << name;
        EXPECT_EQ(Pane(0), kRefused) << name;
        Leave();
        EXPECT_EQ(Pane(0), QStringLiteral("ﾚﾃﾞｨ")) << name;
        // Dropped all the same, as no desktop would.
        EXPECT_FALSE(Enter(*data)) << name;
        EXPECT_FALSE(Drop(*data)) << name;
        EXPECT_EQ(Pane(0), QStringLiteral("ﾚﾃﾞｨ")) << name;
        EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("Untitled - daltrix")) << name;
        EXPECT_EQ(m_app.GetRecentFileList().GetCount(), 0) << name;
    }
}

// A drop is no input to Qt, which lets it through while a read runs its events;
// it would start a read inside the read.
TEST_F(FileDropTest, NoDropIsTakenWhileAFileIsRead)
{
    const ScratchFile file(kScenery);
    const std::unique_ptr<QMimeData> data(FilesData({file.Path()}));
    ASSERT_TRUE(Enter(*data));
    m_frame->OnReadStarted();
    EXPECT_FALSE(m_frame->acceptDrops());
    EXPECT_FALSE(Drop(*data));
    m_frame->OnReadEnded();
    EXPECT_TRUE(m_frame->acceptDrops());
    EXPECT_TRUE(Doc().GetObjects().empty());
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("Untitled - daltrix"));
}

TEST_F(FileDropTest, ADroppedFileThatCannotBeReadIsToldAsFromTheOpenDialog)
{
    std::string gone;
    {
        const ScratchFile file(kScenery, "gone.txt");
        gone = file.Path();
    }
    const std::unique_ptr<QMimeData> data(FilesData({gone}));
    QString message;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        box->accept();
    });
    EXPECT_TRUE(Enter(*data));
    EXPECT_TRUE(Drop(*data));
    EXPECT_EQ(message,
              QStringLiteral("ﾌｧｲﾙを開けませんでした。\n%1\n%2")
                  .arg(QString::fromStdString(gone), QString::fromLocal8Bit(std::generic_category().message(ENOENT))));
    EXPECT_EQ(m_app.GetRecentFileList().GetCount(), 0);
}

} // namespace
