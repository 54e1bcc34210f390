#pragma once

#include <QStatusBar>
#include <vector>

class QLabel;
class CFrameWnd;

// The status bar: pane 0 is the message pane, which stretches and shows the idle
// text or the prompt of the command under the pointer; every further pane is a
// sunken box of its own width whose text is cut off at its edge.
class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // Places the bar along the bottom of the frame, as the frame's control bar
    // of that identifier.
    void Create(CFrameWnd* parent, unsigned int id);
    void SetIndicators(int count);
    void SetPaneInfo(int index, int width);

    // What the pane tells, for a screen reader, which reads its text as its name.
    void SetPaneDescription(int index, const QString& description);
    void SetPaneText(int index, const QString& text);
    QString GetPaneText(int index) const;
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    QLabel* GetPane(int index) const { return m_panes[index]; }

private:
    std::vector<QLabel*> m_panes;
};
