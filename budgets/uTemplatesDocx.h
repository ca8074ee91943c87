#pragma once

#include <QList>
#include <QString>

// The user's Word templates: the folder, our templates installed into it, the sidecar INI beside
// each template, copies and deletions; and the reading of the generator's output lines.

// The template folder, with a trailing "/": documents folder + "template_docx".
QString PastaTemplatesDocx();
// On first use (no folder yet) makes the folder with our templates and their sidecars. False (and
// logged) when a file could not be written.
bool InstalarTemplatesDocx(const QString &Pasta);

// What a sidecar declares: 0 not declared, 1 false, 2 true.
struct TInfoTemplateDocx
{
    QString Descricao;
    int Capa = 0;
    int Desconto = 0;
    int Observacao = 0;
    int Complementos = 0;
};
QString ArquivoInfoTemplate(const QString &ArquivoDocx);
TInfoTemplateDocx LerInfoTemplate(const QString &ArquivoDocx);
// The four Booleans are written 1 or 0 (a state of 2 is true).
bool SalvarInfoTemplate(const QString &ArquivoDocx, const TInfoTemplateDocx &Info);

// A copy name stays a plain file name of the folder: no "/", "\", "..", nor control characters.
bool NomeTemplateValido(const QString &Nome);
// Copies Origem into Pasta + Nome + ".docx" without replacing a file, then writes the copy's sidecar.
// Answers the copy's path; empty with Erro when nothing was copied.
QString CopiarTemplateDocx(const QString &Origem, const QString &Pasta, const QString &Nome,
                           const TInfoTemplateDocx &Info, QString *Erro);
// Deletes the template and its sidecar (a later template of that name starts undeclared).
bool ExcluirTemplateDocx(const QString &ArquivoDocx, QString *Erro);

// One line of the generator's output as log entries: each marker of the line gives one entry.
struct TLinhaGerador
{
    enum Tipo { Passo, Concluido, Falha, Sucesso };
    Tipo Tipo;
    QString Texto; // the markers removed, trimmed
};
QString RemoverMarcadores(const QString &Linha);
QList<TLinhaGerador> ClassificarLinhaGerador(const QString &Linha);
