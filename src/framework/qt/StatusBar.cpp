/*
 * Builds the panes as labels and keeps them in m_panes, whose index the other calls use directly,
 * so SetIndicators must come before them.
 */
#include "framework/qt/StatusBar.h"

#include <QLabel>

#include "framework/qt/FrameWnd.h"

void CStatusBar::Create(CFrameWnd* parent, unsigned int id)
{
    parent->setStatusBar(this);
    parent->AddControlBar(id, this);
}

void CStatusBar::SetIndicators(int count)
{
    for (int index = 0; index < count; ++index) {
        auto* pane = new QLabel(this);
        // Keeps text that looks like markup from being shown as rich text.
        pane->setTextFormat(Qt::PlainText);
        if (index == 0) {
            // A long prompt must not widen the window: the pane takes what is left.
            pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            addWidget(pane, 1);
        } else {
            pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // Permanent widgets stand to the right of pane 0, and a temporary message does not
            // cover them.
            addPermanentWidget(pane);
        }
        m_panes.push_back(pane);
    }
}

void CStatusBar::SetPaneInfo(int index, int width)
{
    // Fixed, so the pane does not grow or shrink with its text.
    m_panes[index]->setFixedWidth(width);
}

void CStatusBar::SetPaneDescription(int index, const QString& description)
{
    m_panes[index]->setAccessibleDescription(description);
}

void CStatusBar::SetPaneText(int index, const QString& text)
{
    m_panes[index]->setText(text);
}

QString CStatusBar::GetPaneText(int index) const
{
    return m_panes[index]->text();
}
