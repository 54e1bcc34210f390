#include "app/frame/ProblemsPane.h"

#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QTreeWidget>
#include <algorithm>

#include "model/scenery/ReadProblems.h"
#include "res/DaltrixResources.h"

namespace {

enum Column { kLineColumn, kColumnColumn, kKindColumn, kMessageColumn };
// The data roles of a problem row: its column in the line (the line is the
// row's text).
constexpr int kLineRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;

QString MessageOf(const CProblemTexts& texts, const CReadProblem& problem)
{
    return QString::fromStdString(
        FillProblemPattern(TextOf(texts.messages, problem.kind), problem, texts.operandNames));
}

// The place of a problem's row; none for the row that counts the problems not listed.
std::optional<CProblemsPane::Place> PlaceOf(const QTreeWidgetItem* row)
{
    if (!row || !row->data(kLineColumn, kLineRole).isValid())
        return std::nullopt;
    return CProblemsPane::Place{row->data(kLineColumn, kLineRole).toInt(), row->data(kLineColumn, kColumnRole).toInt()};
}

} // namespace

CProblemsPane::CProblemsPane(const CProblemTexts& texts, QWidget* parent)
    : QDockWidget(texts.title, parent), m_texts(texts), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("problems"));
    m_list->setAccessibleName(texts.title);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({texts.lineHeader, texts.columnHeader, texts.kindHeader, texts.messageHeader});
    m_list->header()->setStretchLastSection(true);
    setWidget(m_list);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (const auto place = PlaceOf(item))
            emit ProblemChosen(*place);
    });
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CProblemsPane::ShowContextMenu);
}

void CProblemsPane::ShowContextMenu(const QPoint& point)
{
    const auto place = PlaceOf(m_list->itemAt(point));
    if (!place)
        return;
    QMenu menu(this);
    connect(menu.addAction(m_texts.showOnMap), &QAction::triggered, this, [&] { emit ShowOnMapChosen(*place); });
    connect(menu.addAction(m_texts.openInEditor), &QAction::triggered, this, [&] { emit OpenInEditorChosen(*place); });
    menu.exec(m_list->viewport()->mapToGlobal(point));
}

void CProblemsPane::ShowProblems(const CReadProblems& problems)
{
    m_list->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(problems.Kept().size()) + 1);
    for (const CReadProblem& problem : problems.Kept()) {
        // The column as --check tells it by default, as a compiler does.
        const int column = problem.ColumnIn(ColumnUnit::Display);
        auto* row = new QTreeWidgetItem(
            {QString::number(problem.line), column > 0 ? QString::number(column) : QString(),
             QString::fromUtf8(TextOf(m_texts.kindNames, problem.kind)), MessageOf(m_texts, problem)});
        row->setData(kLineColumn, kLineRole, problem.line);
        row->setData(kLineColumn, kColumnRole, problem.column);
        row->setTextAlignment(kLineColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(kColumnColumn, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    if (problems.Count() > problems.Kept().size()) {
        const auto more = static_cast<qulonglong>(problems.Count() - problems.Kept().size());
        rows.append(new QTreeWidgetItem({QString(), QString(), QString(), m_texts.notListed.arg(more)}));
    }
    m_list->addTopLevelItems(rows);
    FitColumnsToRows();
    if (!rows.isEmpty())
        m_list->setCurrentItem(rows.front());
    // A screen reader hears how many problems the list holds when it changes:
    // a new description is told on the accessibility bus.
    m_list->setAccessibleDescription(m_texts.count.arg(static_cast<qulonglong>(problems.Count())));
}

void CProblemsPane::FitColumnsToRows()
{
    // A header sizing to its contents looks at a thousand rows or so, and the
    // lines grow down the list: each column takes the width of its widest
    // text. Of the numbers the longest is widest; each kind is measured once.
    QHeaderView* header = m_list->header();
    for (const int column : {kLineColumn, kColumnColumn, kKindColumn}) {
        int widest = header->sectionSizeHint(column);
        qsizetype longest = 0;
        QSet<QString> measured;
        for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
            const QString text = m_list->topLevelItem(row)->text(column);
            const bool wider = column == kKindColumn ? !measured.contains(text) : text.size() > longest;
            if (!wider)
                continue;
            longest = text.size();
            measured.insert(text);
            widest = std::max(widest, m_list->sizeHintForIndex(m_list->model()->index(row, column)).width());
        }
        header->resizeSection(column, widest);
    }
}

int CProblemsPane::RowCount() const
{
    return m_list->topLevelItemCount();
}

void CProblemsPane::ShowProblemsOfRead(const CReadProblems& problems, bool anotherFile)
{
    const bool hadProblems = RowCount() > 0;
    ShowProblems(problems);
    if (anotherFile)
        setVisible(!problems.IsEmpty());
    else if (!hadProblems && !problems.IsEmpty())
        show();
}

std::optional<CProblemsPane::Place> CProblemsPane::CurrentPlace() const
{
    return PlaceOf(m_list->currentItem());
}
