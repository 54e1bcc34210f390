#pragma once

#include <string>

#include "model/document/SelectionObserver.h"
#include "view/MeasureObserver.h"
#include "view/PointerObserver.h"

class CCmdUI;
class CDaltrixDoc;
class CDaltrixView;
class CFrameWnd;
class CStatusBar;

// What the status bar reads out of the map: 1 the latitude and 2 the longitude
// under the pointer, 3 the line number of the selected object, and in pane 0
// the measuring line's lengths. It hears of the pointer and the measuring line
// from the view and of the selection from the document, and copies the shown
// position to the clipboard.
class CStatusReadouts : public CPointerObserver, public CSelectionObserver, public CMeasureObserver {
public:
    // Lays out the status bar's four panes: 0 stretches, the others keep their widths.
    CStatusReadouts(CFrameWnd& frame, CStatusBar& statusBar, CDaltrixDoc& doc, CDaltrixView& view);

    // Pane 1 gets the latitude, then pane 2 the longitude.
    void SetCoordinatePanes(const std::string& latitude, const std::string& longitude);
    // Pane 3 gets the text.
    void SetSelectionPane(const std::string& text);

    // The position as hemisphere-degree-minute-second texts in panes 1 and 2.
    void OnPointerMoved(double lat, double lon) override;
    // The line number in pane 3, as an editor counts; the commands that need a
    // selection follow it.
    void OnSelected(int selectedLine) override;
    // The measuring line's lengths and last bearing in pane 0.
    void OnMeasureChanged(bool measuring, const CMeasureLine& line, double metresPerPixel) override;

    // The position that panes 1 and 2 show, brought up to date when the pointer
    // rests over the map, goes to the clipboard as the panes show it, latitude
    // then longitude with a space between. Enabled while they show one.
    void OnEditCopy();
    void OnUpdateEditCopy(CCmdUI* cmdUI);

private:
    CFrameWnd& m_frame;
    CStatusBar& m_statusBar;
    CDaltrixDoc& m_doc;
    CDaltrixView& m_view;
};
