/*
 * Hands on the map as the window shows it, as a picture file or as a command line. Both ways read
 * the placement, the size and the layers from the view at the moment of the call, so nothing is
 * stored here between calls. OnFileSaveViewPicture only finds a path; SaveViewPictureTo writes the
 * picture and tells the outcome, and works without the dialog.
 */
#include "app/frame/PictureCommands.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "app/frame/RenderCommandLine.h"
#include "app/frame/ViewPicture.h"
#include "framework/qt/CmdUI.h"
#include "framework/qt/FrameWnd.h"
#include "framework/qt/FrameworkIds.h"
#include "framework/qt/Resources.h"
#include "framework/qt/VisibleQString.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "view/DaltrixView.h"

CPictureCommands::CPictureCommands(CFrameWnd& frame, const CDaltrixDoc& doc, const CDaltrixView& view)
    : m_frame(frame), m_doc(doc), m_view(view)
{
}

void CPictureCommands::OnFileSaveViewPicture()
{
    const CResources& resources = m_frame.GetResources();
    QFileDialog dialog(&m_frame, resources.LoadString(IDS_SAVE_PICTURE_CAPTION));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The two lists run in parallel: a new format needs its filter and its suffix at the same
    // place in both.
    const QStringList filters{resources.LoadString(IDS_PNG_FILTER), resources.LoadString(IDS_SVG_FILTER),
                              resources.LoadString(IDS_PDF_FILTER)};
    const QStringList suffixes{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")};
    dialog.setNameFilters(filters);
    // A name typed without an extension takes the chosen format's.
    dialog.setDefaultSuffix(suffixes.front());
    // The place of the chosen filter picks the suffix, so the second filter gives svg.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixes.value(filters.indexOf(filter))); });
    if (!m_doc.GetPathName().empty()) {
        // The document holds its path as bytes in the file system's encoding, hence decodeName.
        // For /maps/town.v2.txt the dialog opens in /maps and suggests town.v2.png, as
        // completeBaseName drops only the last extension.
        const QFileInfo shown(QFile::decodeName(QByteArray::fromStdString(m_doc.GetPathName())));
        dialog.setDirectory(shown.absolutePath());
        dialog.selectFile(shown.completeBaseName() + QStringLiteral(".png"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveViewPictureTo(dialog.selectedFiles().constFirst());
}

bool CPictureCommands::SaveViewPictureTo(const QString& path)
{
    const CResources& resources = m_frame.GetResources();
    // The result holds the reason of a failure; an empty one means the picture was saved.
    const std::optional<QString> failure = SaveViewPicture(
        path, m_doc, m_view.GetPlacement(), {m_view.width(), m_view.height()}, m_view.GetLayers(), resources);
    if (failure) {
        // Both texts go into one arg call, so a %2 within the path is not taken for a placeholder.
        QMessageBox::warning(
            &m_frame, resources.LoadString(AFX_IDS_APP_TITLE),
            resources.LoadString(IDS_CANNOT_SAVE_PICTURE).arg(VisibleText(path), VisibleText(*failure)));
        return false;
    }
    m_frame.SetMessageText(resources.LoadString(IDS_PICTURE_SAVED).arg(VisibleText(path)));
    return true;
}

void CPictureCommands::OnFileCopyRenderCommand()
{
    QGuiApplication::clipboard()->setText(
        RenderCommandLine(m_doc, m_view.GetPlacement(), {m_view.width(), m_view.height()}, m_view.GetLayers()));
    m_frame.SetMessageText(m_frame.GetResources().LoadString(IDS_RENDER_COMMAND_COPIED));
}

void CPictureCommands::OnUpdateFileCopyRenderCommand(CCmdUI* cmdUI)
{
    // The command line names the document's file as its input, so there is none to copy without a
    // path.
    cmdUI->Enable(!m_doc.GetPathName().empty());
}
