#pragma once

#include <QDockWidget>
#include <optional>

class CReadProblems;
class QTreeWidget;
class QTreeWidgetItem;
struct CProblemTexts;

// The problems of the last read, a row each: line, column, kind and message.
// Double clicking a row, or Enter on it, chooses its problem; a row's context
// menu shows its line on the map or opens it in the editor.
class CProblemsPane : public QDockWidget {
    Q_OBJECT
public:
    CProblemsPane(const CProblemTexts& texts, QWidget* parent);

    // The rows of the problems, in place of those shown; a row at the end
    // tells how many more were found than kept.
    void ShowProblems(const CReadProblems& problems);
    int RowCount() const;
    // The rows of a read's problems: of another file, or none, when anotherFile
    // is set; of the same file read again otherwise. The pane shows itself when a
    // file is opened with problems, or read again with problems where the read
    // before found none, and hides itself for a file without any; otherwise it
    // stays as the user left it.
    void ShowProblemsOfRead(const CReadProblems& problems, bool anotherFile);

    // Where a problem is, in the file as an editor counts its lines.
    struct Place {
        int line;
        int column; // 0 where no column fits
    };
    // The current row's problem; none when no problem row is current.
    std::optional<Place> CurrentPlace() const;

signals:
    // The user chose the row of the problem (Enter, a double click).
    void ProblemChosen(CProblemsPane::Place place);
    // The user asked for the problem's line on the map, or in the editor.
    void ShowOnMapChosen(CProblemsPane::Place place);
    void OpenInEditorChosen(CProblemsPane::Place place);

private:
    void FitColumnsToRows();
    void ShowContextMenu(const QPoint& point);

    const CProblemTexts& m_texts;
    QTreeWidget* m_list;
};
