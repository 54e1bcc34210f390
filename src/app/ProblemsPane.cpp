/*
 * Lists the problems of a read in a tree widget used as a flat table, one row for each problem
 * kept. ShowProblems rebuilds the rows, and each carries its line and column as data on its first
 * cell. CurrentPlace reads the place back from there, not from the shown text, and a row without
 * that data stands for no place.
 */
#include "ProblemsPane.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "DaltrixResources.h"
#include "ReadProblems.h"

namespace {

// The header labels and the texts of each row are given in this order, so all three change
// together.
enum Column { kLineColumn, kKindColumn, kMessageColumn };
// The data roles of a problem row: its column in the line (the line is the
// row's text).
constexpr int kLineRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;

QString MessageOf(const CProblemTexts& texts, const CReadProblem& problem)
{
    const QString kind = QString::fromUtf8(KindName(problem.kind));
    const auto pattern = texts.messages.find(kind);
    // A kind without a message pattern shows its bare name, so the row still says something.
    if (pattern == texts.messages.end())
        return kind;
    return QString::fromStdString(FillProblemPattern(pattern->second.toStdString(), problem));
}

} // namespace

CProblemsPane::CProblemsPane(const CProblemTexts& texts, QWidget* parent)
    : QDockWidget(texts.title, parent), m_texts(texts), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("problems"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({texts.lineHeader, texts.kindHeader, texts.messageHeader});
    m_list->header()->setSectionResizeMode(kLineColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(kKindColumn, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    setWidget(m_list);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QVariant line = item->data(kLineColumn, kLineRole);
        if (line.isValid())
            emit LineChosen(line.toInt());
    });
}

void CProblemsPane::ShowProblems(const CReadProblems& problems)
{
    m_list->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(problems.Kept().size()) + 1);
    for (const CReadProblem& problem : problems.Kept()) {
        auto* row = new QTreeWidgetItem(
            {QString::number(problem.line), QString::fromUtf8(KindName(problem.kind)), MessageOf(m_texts, problem)});
        row->setData(kLineColumn, kLineRole, problem.line);
        row->setData(kLineColumn, kColumnRole, problem.column);
        row->setTextAlignment(kLineColumn, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    // With 1500 problems counted and 1000 kept, one last row tells of 500 more. It gets no line
    // data, so CurrentPlace returns nothing for it.
    if (problems.Count() > problems.Kept().size()) {
        const auto more = static_cast<qulonglong>(problems.Count() - problems.Kept().size());
        rows.append(new QTreeWidgetItem({QString(), QString(), m_texts.notListed.arg(more)}));
    }
    m_list->addTopLevelItems(rows);
    // CurrentPlace thus has an answer before the user touches the list; making a row current does
    // not activate it.
    if (!rows.isEmpty())
        m_list->setCurrentItem(rows.front());
}

int CProblemsPane::RowCount() const
{
    return m_list->topLevelItemCount();
}

std::optional<CProblemsPane::Place> CProblemsPane::CurrentPlace() const
{
    const QTreeWidgetItem* row = m_list->currentItem();
    // Both an empty list and the closing row about unlisted problems end here.
    if (!row || !row->data(kLineColumn, kLineRole).isValid())
        return std::nullopt;
    return Place{row->data(kLineColumn, kLineRole).toInt(), row->data(kLineColumn, kColumnRole).toInt()};
}
