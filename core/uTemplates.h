#pragma once

#include <QString>

// Puts the report templates shipped with the program into the template folder when they are
// missing there, and the shipped sections missing from "template_orcamento.ini" into that file.
// A template or section already there is never replaced: the user may have changed it.
// Answers false when a file could not be written.
bool InstalarTemplates();
// Same, into the given folders (tests).
bool InstalarTemplates(const QString &pastaTemplate, const QString &pastaSistema);
