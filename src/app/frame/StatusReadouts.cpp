/*
 * Turns what the view and the document report into the texts of the status bar. Pointer positions
 * and selections go through the two pane setters, while the state of the measuring line goes to
 * the frame's message text. The panes themselves hold the last position: copying reads the texts
 * back from them, so no coordinate is kept as a member.
 */
#include "app/frame/StatusReadouts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cmath>

#include "framework/qt/CmdUI.h"
#include "framework/qt/FrameWnd.h"
#include "framework/qt/Resources.h"
#include "framework/qt/StatusBar.h"
#include "map/LengthText.h"
#include "map/MeasureLine.h"
#include "model/document/DaltrixDoc.h"
#include "model/scenery/Geo.h"
#include "res/DaltrixIds.h"
#include "view/DaltrixView.h"

namespace {

constexpr int kPaneCount = 4;
constexpr int kLatitudePane = 1;
constexpr int kLongitudePane = 2;
constexpr int kSelectionPane = 3;
constexpr int kCoordinatePaneWidth = 120;
constexpr int kSelectionPaneWidth = 80;

// Degrees to a tenth, from 0.0 to 359.9: a bearing that rounds up to 360 is north.
QString BearingText(double degrees)
{
    // 359.96 gives 3599.6, rounds to 3600 and reads 0.0; 359.94 rounds to 3599 and reads 359.9.
    // The test is made on the whole tenths, after rounding.
    const double tenths = std::round(degrees * 10.0);
    return QString::number(tenths >= 3600.0 ? 0.0 : tenths / 10.0, 'f', 1);
}

} // namespace

CStatusReadouts::CStatusReadouts(CFrameWnd& frame, CStatusBar& statusBar, CDaltrixDoc& doc, CDaltrixView& view)
    : m_frame(frame), m_statusBar(statusBar), m_doc(doc), m_view(view)
{
    m_statusBar.SetIndicators(kPaneCount);
    m_statusBar.SetPaneInfo(kLatitudePane, kCoordinatePaneWidth);
    m_statusBar.SetPaneInfo(kLongitudePane, kCoordinatePaneWidth);
    m_statusBar.SetPaneInfo(kSelectionPane, kSelectionPaneWidth);
    const CResources& resources = frame.GetResources();
    m_statusBar.setAccessibleName(resources.LoadString(IDS_STATUS_BAR_NAME));
    m_statusBar.SetPaneDescription(0, resources.LoadString(IDS_MESSAGE_PANE));
    m_statusBar.SetPaneDescription(kLatitudePane, resources.LoadString(IDS_LATITUDE_PANE));
    m_statusBar.SetPaneDescription(kLongitudePane, resources.LoadString(IDS_LONGITUDE_PANE));
    m_statusBar.SetPaneDescription(kSelectionPane, resources.LoadString(IDS_SELECTION_PANE));
}

void CStatusReadouts::SetCoordinatePanes(const std::string& latitude, const std::string& longitude)
{
    m_statusBar.SetPaneText(kLatitudePane, QString::fromStdString(latitude));
    m_statusBar.SetPaneText(kLongitudePane, QString::fromStdString(longitude));
}

void CStatusReadouts::SetSelectionPane(const std::string& text)
{
    m_statusBar.SetPaneText(kSelectionPane, QString::fromStdString(text));
}

void CStatusReadouts::OnPointerMoved(double lat, double lon)
{
    SetCoordinatePanes(RadiansToDms(lat, 1), RadiansToDms(lon, 0));
}

void CStatusReadouts::OnSelected(int selectedLine)
{
    // A negative line stands for no selection and reads -1; only a line from 0 up is looked up
    // among the editor's lines.
    SetSelectionPane(std::to_string(selectedLine < 0 ? -1 : m_doc.GetEditorLines().EditorLine(selectedLine)));
}

void CStatusReadouts::OnMeasureChanged(bool measuring, const CMeasureLine& line, double metresPerPixel)
{
    const CResources& resources = m_frame.GetResources();
    // The line is looked at only while measuring, and its last leg is asked for only from the
    // second point on, when there is a leg.
    if (!measuring)
        m_frame.SetMessageText({});
    else if (line.IsEmpty())
        m_frame.SetMessageText(resources.LoadString(IDS_MEASURE_FIRST_POINT));
    else if (line.Points().size() == 1)
        m_frame.SetMessageText(resources.LoadString(IDS_MEASURE_NEXT_POINT));
    else
        m_frame.SetMessageText(resources.LoadString(IDS_MEASURE_RESULT)
                                   .arg(QString::fromStdString(LengthText(line.TotalMetres(), metresPerPixel)),
                                        QString::fromStdString(LengthText(line.LastLegMetres(), metresPerPixel)),
                                        BearingText(line.LastLegBearingDegrees())));
}

void CStatusReadouts::OnEditCopy()
{
    // Goes first, since the position is read from the panes below: a report that came later would
    // leave the old position in the clipboard.
    m_view.ReportPointerAtRest();
    const QString position = m_statusBar.GetPaneText(kLatitudePane) + QLatin1Char(' ')
        + m_statusBar.GetPaneText(kLongitudePane);
    QGuiApplication::clipboard()->setText(position);
    // This shares the message text with the measuring line, whose next OnMeasureChanged writes
    // over it.
    m_frame.SetMessageText(m_frame.GetResources().LoadString(IDS_POSITION_COPIED).arg(position));
}

void CStatusReadouts::OnUpdateEditCopy(CCmdUI* cmdUI)
{
    // The latitude pane answers for both, as SetCoordinatePanes fills the two together.
    cmdUI->Enable(!m_statusBar.GetPaneText(kLatitudePane).isEmpty());
}
