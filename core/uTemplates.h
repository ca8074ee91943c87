#pragma once

#include <QString>
#include <QStringList>

// Puts the report templates shipped with the program into the template folder when they are
// missing there, and the shipped sections missing from "template_orcamento.ini" into that file.
// A template or section already there is never replaced: the user may have changed it.
// Answers false when a file could not be written.
bool InstalarTemplates();
// Same, into the given folders (tests).
bool InstalarTemplates(const QString &pastaTemplate, const QString &pastaSistema);

// Copies the file without replacing one, the copy writable by its owner (a file shipped in the
// resources is read-only). False when nothing was copied.
bool CopiarArquivoGravavel(const QString &origem, const QString &destino);
// Copies each file of the folder origem (a resource folder too) that pasta lacks, made when
// missing; a file already there is kept, the names in exceto are left out. False when a file
// could not be written.
bool CopiarArquivosAusentes(const QString &origem, const QString &pasta, const QStringList &exceto = {});
