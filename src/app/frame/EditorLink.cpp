/*
 * Links the map's selection and the user's editor in both directions. Lines from the dialog, a
 * chosen problem or the handover go through ShowLineOfEditor, which turns the editor's count into
 * the reader's before the view looks for a block; SelectedEditorLine converts the other way. The
 * editor is started through m_editorStarter, and what goes wrong there is told in pane 0, from the
 * text Start returns or from its signal.
 */
#include "app/frame/EditorLink.h"

#include <algorithm>

#include "app/editor/EditorChoice.h"
#include "app/editor/EditorPresets.h"
#include "app/editor/EditorSettingsDlg.h"
#include "app/editor/EditorStarter.h"
#include "app/frame/GoToLineDlg.h"
#include "framework/qt/CmdUI.h"
#include "framework/qt/FrameWnd.h"
#include "framework/qt/Resources.h"
#include "model/document/DaltrixDoc.h"
#include "res/DaltrixIds.h"
#include "view/DaltrixView.h"

namespace {

// A problem with no column opens at the start of its line.
int EditorColumn(CProblemsPane::Place place)
{
    // A column of 0 or below becomes 1, while 7 stays 7.
    return std::max(place.column, 1);
}

} // namespace

CEditorLink::CEditorLink(CFrameWnd& frame, CDaltrixDoc& doc, CDaltrixView& view, CEditorChoice& editorChoice)
    : m_frame(frame), m_doc(doc), m_view(view), m_editorChoice(editorChoice), m_editorStarter(new CEditorStarter(this))
{
    // Start's return value is not the only report of a failure: this signal brings text too. With
    // this as the context object, the connection ends when the link is destroyed.
    connect(m_editorStarter, &CEditorStarter::FailedAtOnce, this,
            [this](const QString& text) { m_frame.SetMessageText(text); });
}

void CEditorLink::OnViewGoToLine()
{
    // Without a selection the start line is -1, which lies outside the dialog's range, so the
    // field begins empty.
    CGoToLineDlg dialog(GetLastEditorLine(), SelectedEditorLine(), &m_frame);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ShowLineOfEditor(dialog.GetLine());
}

void CEditorLink::OnUpdateViewGoToLine(CCmdUI* cmdUI)
{
    cmdUI->Enable(!m_doc.GetObjects().empty());
}

void CEditorLink::ShowLineOfEditor(int editorLine)
{
    // Success clears pane 0, so that a complaint about an earlier line does not linger. The
    // message names the editor's line, the number the user knows, not the converted one.
    if (m_view.GoToLine(m_doc.GetEditorLines().ReaderLine(editorLine)))
        m_frame.SetMessageText({});
    else
        m_frame.SetMessageText(m_frame.GetResources().LoadString(IDS_LINE_BEFORE_FIRST_BLOCK).arg(editorLine));
}

int CEditorLink::SelectedEditorLine() const
{
    return m_doc.GetSelected() ? m_doc.GetEditorLines().EditorLine(m_doc.GetSelectedLine()) : -1;
}

void CEditorLink::OnProblemChosen(CProblemsPane::Place place)
{
    ShowLineOfEditor(place.line);
    // A command of blanks alone counts as no editor; the block is already selected by then.
    if (m_editorChoice.GetCommand().trimmed().isEmpty())
        return;
    // Pane 0 keeps what the map said unless the editor has more to say.
    const QString failure = m_editorStarter->Start(m_editorChoice.GetCommand(), m_doc.GetPathName(), place.line,
                                                   EditorColumn(place));
    if (!failure.isEmpty())
        m_frame.SetMessageText(failure);
}

void CEditorLink::OpenProblemInEditor(CProblemsPane::Place place)
{
    OpenInEditor(place.line, EditorColumn(place));
}

void CEditorLink::OnViewOpenInEditor()
{
    // The check keeps the -1 of SelectedEditorLine from reaching the editor as a line.
    if (m_doc.GetSelected() != nullptr)
        OpenInEditor(SelectedEditorLine(), 1);
}

void CEditorLink::OnUpdateViewOpenInEditor(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_doc.GetSelected() != nullptr);
}

void CEditorLink::OnViewEditorSettings()
{
    CEditorSettingsDlg dialog(m_editorChoice.GetSavedCommand(), EditorPresetsOnPath(), &m_frame);
    if (dialog.exec() == QDialog::Accepted)
        m_editorChoice.SaveCommand(dialog.GetCommand());
}

void CEditorLink::OpenInEditor(int editorLine, int column)
{
    // An empty result is shown as well and so clears pane 0, unlike in OnProblemChosen, which has
    // a message from the map to keep.
    m_frame.SetMessageText(
        m_editorStarter->Start(m_editorChoice.GetCommand(), m_doc.GetPathName(), editorLine, column));
}

std::string CEditorLink::GetShownFile() const
{
    return m_doc.GetPathName();
}

int CEditorLink::GetLastEditorLine() const
{
    // The count of lines read is the reader's, so it is converted before it serves as the upper
    // limit in the dialog.
    return m_doc.GetEditorLines().EditorLine(m_doc.GetLinesRead());
}

bool CEditorLink::IsReading() const
{
    return m_frame.IsReading();
}

void CEditorLink::ShowEditorLine(int editorLine)
{
    ShowLineOfEditor(editorLine);
    m_frame.ActivateFrame();
}
