#pragma once

#include <QDockWidget>
#include <optional>

class CReadProblems;
class QTreeWidget;
struct CProblemTexts;

// The problems of the last read, a row each: line, kind and message. Double
// clicking a row, or Enter on it, asks for its line.
class CProblemsPane : public QDockWidget {
    Q_OBJECT
public:
    CProblemsPane(const CProblemTexts& texts, QWidget* parent);

    // The rows of the problems, in place of those shown; a row at the end
    // tells how many more were found than kept.
    void ShowProblems(const CReadProblems& problems);
    int RowCount() const;

    // Where the current row's problem is, in the file as an editor counts its
    // lines; none when no problem row is current.
    struct Place {
        int line;
        int column; // 0 where no column fits
    };
    std::optional<Place> CurrentPlace() const;

signals:
    // The user chose the row of a problem at this line, as an editor counts.
    void LineChosen(int line);

private:
    const CProblemTexts& m_texts;
    QTreeWidget* m_list;
};
