#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// One start of the recording editor (daltrix-test-record-arguments): its
// arguments after the program's name and its working folder.
struct EditorRecord {
    QStringList arguments;
    QString folder;
};

// Every start recorded in the file, in order.
inline std::vector<EditorRecord> ReadEditorRecords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> fields = file.readAll().split('\0');
    std::vector<EditorRecord> records;
    qsizetype index = 0;
    while (index + 1 < fields.size()) {
        const qsizetype count = fields[index].toLongLong();
        if (index + 1 + count + 1 > fields.size())
            break;
        EditorRecord record;
        for (qsizetype argument = 0; argument < count; ++argument)
            record.arguments += QFile::decodeName(fields[index + 1 + argument]);
        record.folder = QFile::decodeName(fields[index + 1 + count]);
        records.push_back(record);
        index += count + 2;
    }
    return records;
}
