/*
 * Makes one-time passwords, builds the e-mail that carries them, and stores and checks their
 * hashes in tb_LoginAcesso. Both writes go through AtualizarLogin, which turns an engine error or
 * a missing row into false with the cause recorded, while ConfereSenhaProvisoria only reads and
 * lets engine errors through. Storing and checking share one text format for the validity. The
 * writing functions take a ready hash; the clear text is handled here only to create, mail and
 * verify it.
 */
#include "core/uRecuperarSenha.h"

#include "core/uErros.h"
#include "core/uKVSQL.h"
#include "core/uLog.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "platform/PasswordHash.h"

#include <QRandomGenerator>
#include <QVariant>
#include <functional>

QString GerarSenhaTemporaria()
{
    static const QString caracteres = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
    // The system generator draws from the operating system's random source and needs no seed;
    // bounded gives an index below the size, so at() stays within the string.
    QRandomGenerator *gerador = QRandomGenerator::system();
    QString senha;
    for (int i = 0; i < 10; ++i)
        senha += caracteres.at(int(gerador->bounded(quint32(caracteres.size()))));
    return senha;
}

QString MensagemReenvioSenha(const QString &senha)
{
    const QString linha = QStringLiteral("<hr noshade width=\"100%\" size=\"5px\">");
    const QString contato = QString::fromLatin1(EmailContatoCorvane);
    QString corpo = QStringLiteral("<html><body> <p>Prezado(a), </p> <p>Conforme sua solicitação, estamos reenviado "
                                   "sua senha de login do sistema Tavolite.</p> <br> SENHA LOGIN ")
        + linha + QStringLiteral("<p style=\"font-family:courier\"><big><big>%password%</big></big></p>") + linha
        + QStringLiteral("<br> Por favor, não responda esse email, pois é uma mensagem automática. Caso tenha "
                         "dúvidas, sugestões ou críticas, envie para o email ")
        + QStringLiteral("<a href=\"mailto:%1\">%1</a></body></html>").arg(contato);
    // The body is HTML, so the password is escaped on its way in: a "<" in it is written as an
    // entity and shows as itself.
    return corpo.replace(QLatin1String("%password%"), senha.toHtmlEscaped());
}

namespace {

// Written by GravarSenhaProvisoria and read back by ConfereSenhaProvisoria; if the two differed,
// stored times would be unreadable and so count as expired.
constexpr const char *FormatoValidade = "yyyy-MM-dd HH:mm:ss";

// Runs one UPDATE of a login row; false (cause kept) when no row changed or the engine refused.
bool AtualizarLogin(const QString &oQue, int loginID, const QString &sql,
                    const std::function<void(Statement &)> &valores)
{
    const QString operacao = QStringLiteral("%1 do login %2").arg(oQue).arg(loginID);
    try {
        Database &db = Database::named(QStringLiteral("BD"));
        Statement st(db, sql);
        // Each statement passed in must hold :ID; valores binds just the remaining parameters.
        st.bind(QStringLiteral("ID"), loginID);
        valores(st);
        st.exec();
        if (db.changes() == 1)
            return true;
        RegistrarFalha(lcCore(), operacao, QStringLiteral("o login do usuário não foi encontrado"));
    } catch (const DatabaseError &e) {
        RegistrarFalha(lcCore(), operacao, e.description());
    }
    return false;
}

} // namespace

bool GravarSenhaProvisoria(int loginID, const QString &hash, const QDateTime &validade)
{
    return AtualizarLogin(QStringLiteral("Senha provisória"), loginID,
                          QStringLiteral("UPDATE tb_LoginAcesso SET senhaTemporaria = :HASH,"
                                         " validadeSenhaTemporaria = :VALIDADE WHERE ID = :ID"),
                          [&](Statement &st) {
                              st.bind(QStringLiteral("HASH"), hash);
                              // An invalid time is stored as NULL, which reads back as empty text
                              // and skips the expiry test.
                              st.bind(QStringLiteral("VALIDADE"),
                                      validade.isValid() ? QVariant(validade.toString(QLatin1String(FormatoValidade)))
                                                         : QVariant());
                          });
}

bool ConfereSenhaProvisoria(int loginID, const QString &senha)
{
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("SELECT senhaTemporaria, validadeSenhaTemporaria FROM tb_LoginAcesso WHERE ID = :ID"));
    st.bind(QStringLiteral("ID"), loginID);
    // A missing login and one without a one-time password get the same answer.
    if (!st.next() || st.value(0).isNull())
        return false;
    const QString validade = st.value(1).toString();
    if (!validade.isEmpty()) {
        // The limit itself is already too late: a validity ending 14:00:00 passes at 13:59:59 and
        // fails at 14:00:00.
        const QDateTime ate = QDateTime::fromString(validade, QLatin1String(FormatoValidade));
        // A time that cannot be read is no validity at all.
        if (!ate.isValid() || Agora() >= ate)
            return false;
    }
    return PasswordHash::verify(senha, st.value(0).toString());
}

bool GravarSenhaEscolhida(int loginID, const QString &hash)
{
    return AtualizarLogin(QStringLiteral("Troca da senha"), loginID,
                          QStringLiteral("UPDATE tb_LoginAcesso SET senhaAcesso = :HASH, senhaTemporaria = NULL,"
                                         " validadeSenhaTemporaria = NULL WHERE ID = :ID"),
                          [&](Statement &st) { st.bind(QStringLiteral("HASH"), hash); });
}

QString EmailPessoa(int pessoaID)
{
    return TKVSQL::GetCampoUnico(QStringLiteral("tb_Pessoa"), QStringLiteral("email"), QStringLiteral("ID"),
                                 QString::number(pessoaID))
        .trimmed();
}
