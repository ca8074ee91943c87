#pragma once

// Clients and their contacts made for a test, straight into the tables.

#include <QString>

class QComboBox;

// A client: tb_Pessoa, its natural- or legal-person row with the document, and tb_Cliente.
int GravarClienteTeste(const QString &nome, bool pj = false, bool ativo = true, const QString &documento = QString(),
                       const QString &email = QString());

// An additional contact of a legal entity; answers its guid.
QString GravarContatoTeste(int pessoaID, const QString &nome, const QString &email = QString(),
                           const QString &dd = QString(), const QString &telefone = QString());

// Picks the entry with that text as a user would (the combo's activated signal runs).
void Escolher(QComboBox *combo, const QString &texto);
