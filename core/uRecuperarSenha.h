#pragma once

#include <QString>

// Passwords are kept only as hashes, so a forgotten one cannot be sent back: the login dialog
// sends a new temporary password instead.

// A new random password of 10 letters and digits (no look-alikes such as 0/O or 1/l).
QString GerarSenhaTemporaria();

// The HTML body of the e-mail carrying a password.
QString MensagemReenvioSenha(const QString &senha);

// Replaces the stored password hash of the login only while it still holds `atual`, so a change
// made meanwhile elsewhere is never overwritten. False when no row changed or the engine refused.
bool SubstituirHashSenha(int loginID, const QString &atual, const QString &novo);

// The e-mail address of the person (tb_Pessoa), trimmed; empty when none.
QString EmailPessoa(int pessoaID);

// Contact address of the maker, shown in the e-mails the system sends.
inline constexpr const char *EmailContatoCorvane = "suporte@corvane.com.br";
