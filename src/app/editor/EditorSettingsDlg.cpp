/*
 * Keeps an editor list and a command field in step, with the field holding the result. Choosing an
 * editor writes its command into the field, and typing in the field moves the list to the matching
 * entry. Qt emits activated and textEdited only for the user's own actions, so neither update sets
 * off the other. textChanged comes with both, so the split check runs however the text changed.
 */
#include "app/editor/EditorSettingsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/editor/EditorCommand.h"
#include "app/editor/EditorStarter.h"
#include "framework/qt/OkCancelButtons.h"
#include "res/DaltrixResources.h"

namespace {

// The dialog is wide enough for a command with a path in it.
constexpr int kCommandFieldWidth = 420;

} // namespace

CEditorSettingsDlg::CEditorSettingsDlg(const QString& command, std::vector<CEditorPreset> presets, QWidget* parent)
    : QDialog(parent), m_presets(std::move(presets))
{
    const CEditorSettingsTexts& texts = EditorSettingsTexts();
    setWindowTitle(texts.caption);

    m_editor = new QComboBox(this);
    for (const CEditorPreset& preset : m_presets)
        m_editor->addItem(preset.name);
    // Added last, so its index equals m_presets.size(), which both handlers below count on.
    m_editor->addItem(texts.ownCommand);
    m_command = new QLineEdit(command, this);
    m_command->setMinimumWidth(kCommandFieldWidth);
    OnCommandEdited(command);

    auto* editorLabel = new QLabel(texts.editor, this);
    editorLabel->setBuddy(m_editor);
    auto* commandLabel = new QLabel(texts.command, this);
    commandLabel->setBuddy(m_command);
    auto* placeholders = new QLabel(texts.placeholders, this);
    m_problem = new QLabel(this);

    const auto [buttons, ok] = MakeOkCancelButtons(*this, texts.ok, texts.cancel);
    m_ok = ok;
    connect(m_editor, &QComboBox::activated, this, &CEditorSettingsDlg::OnEditorChosen);
    connect(m_command, &QLineEdit::textEdited, this, &CEditorSettingsDlg::OnCommandEdited);
    connect(m_command, &QLineEdit::textChanged, this, &CEditorSettingsDlg::OnCommandChanged);
    // Checks the initial command too; it needs m_problem and m_ok, so it comes after both are set.
    OnCommandChanged(command);

    auto* layout = new QFormLayout(this);
    layout->addRow(editorLabel, m_editor);
    layout->addRow(commandLabel, m_command);
    layout->addRow(QString(), placeholders);
    layout->addRow(QString(), m_problem);
    layout->addRow(buttons);
    // The dialog follows its size hint, growing and shrinking as the problem line shows and hides.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CEditorSettingsDlg::GetCommand() const
{
    return m_command->text().trimmed();
}

void CEditorSettingsDlg::OnEditorChosen(int index)
{
    // The last entry leaves the field as it is, to be edited further.
    if (index < static_cast<int>(m_presets.size()))
        m_command->setText(m_presets[static_cast<std::size_t>(index)].command);
}

void CEditorSettingsDlg::OnCommandEdited(const QString& command)
{
    // Without a match find returns the end: with 3 presets that gives index 3, the user's own
    // command.
    const auto preset = std::ranges::find(m_presets, command.trimmed(), &CEditorPreset::command);
    m_editor->setCurrentIndex(static_cast<int>(preset - m_presets.begin()));
}

void CEditorSettingsDlg::OnCommandChanged(const QString& command)
{
    // An empty command splits without error, so OK stays enabled and no command can be accepted.
    const QString problem = EditorCommandSplitProblem(CEditorCommand(command));
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    m_ok->setEnabled(problem.isEmpty());
}
