#pragma once

#include <QDateTime>
#include <QString>

// Passwords are kept only as hashes, so a forgotten one cannot be sent back: the login dialog
// sends a one-time password instead. A one-time password (also the first password of a new
// login) is stored beside the login's own one, which keeps working meanwhile; it lets its user
// in once, to choose a password of their own, and a password sent by e-mail expires.

// How long a password sent by e-mail stays valid.
inline constexpr int HorasValidadeSenhaEnviada = 24;

// A new random password of 10 letters and digits (no look-alikes such as 0/O or 1/l).
QString GerarSenhaTemporaria();

// The HTML body of the e-mail carrying a password.
QString MensagemReenvioSenha(const QString &senha);

// Stores the hash of a one-time password for the login, valid until validade (an invalid time:
// until it is used); a one-time password given before is gone. The login's own password stays.
// False when the login is gone or the engine refused, with the cause kept (UltimaFalha).
bool GravarSenhaProvisoria(int loginID, const QString &hash, const QDateTime &validade);

// Whether senha is the login's one-time password, not yet expired by the system's clock.
// Engine errors reach the caller (DatabaseError).
bool ConfereSenhaProvisoria(int loginID, const QString &senha);

// The password the user chose becomes the login's own, and a one-time password is gone with the
// same statement. False when the login is gone or the engine refused, with the cause kept.
bool GravarSenhaEscolhida(int loginID, const QString &hash);

// The e-mail address of the person (tb_Pessoa), trimmed; empty when none.
QString EmailPessoa(int pessoaID);

// Contact address of the maker, shown in the e-mails the system sends.
inline constexpr const char *EmailContatoCorvane = "suporte@corvane.com.br";
