#pragma once

// Folders of a test: its own data folder (and database), the shared output folder, and files
// that are no Tavolite database.

#include <QString>
#include <QTemporaryDir>

// A data folder of its own for one test: XDG folders, the settings and (optionally) a new
// database opened as "BD".
class PastaTeste
{
public:
    explicit PastaTeste(bool comBanco = true);
    ~PastaTeste();
    QString caminho() const;
    QString arquivoBanco() const;

private:
    QTemporaryDir m_dir;
};

// HOME and the XDG folders of the process pointed under base.
void ApontarPastasUsuario(const QString &base);

// Writes a file that is no Tavolite database: "estrangeiro" (another program's SQLite file with
// a tb_BDVersion table), "texto" (plain bytes), "danificado" (a copy of a Tavolite file,
// given as base, with its header overwritten) or "vazio". False when it could not be written.
bool EscreverArquivoNaoTavolite(const QString &arquivo, const QString &tipo, const QString &base = QString());

// Folder where tests leave screenshots and PDFs for people to look at.
QString PastaSaidaTestes();
