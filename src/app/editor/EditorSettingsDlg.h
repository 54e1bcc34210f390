#pragma once

#include <QDialog>
#include <vector>

#include "app/editor/EditorPresets.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Chooses the editor command: a list of the known editors found on PATH, whose
// choice fills the command field, and a last entry for a command of the user's
// own, written in the field. Editing the field makes the command the user's own.
// A command that cannot be split into words is not taken: the dialog says why
// and OK stays disabled. Enter accepts and Escape cancels.
class CEditorSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CEditorSettingsDlg(const QString& command, std::vector<CEditorPreset> presets, QWidget* parent);

    // The command accepted; empty for none.
    QString GetCommand() const;

private:
    void OnEditorChosen(int index);
    void OnCommandEdited(const QString& command);
    void OnCommandChanged(const QString& command);

    std::vector<CEditorPreset> m_presets;
    QComboBox* m_editor;
    QLineEdit* m_command;
    QLabel* m_problem;
    QPushButton* m_ok;
};
