/*
 * Checks and registers the entity definitions declared in the header. Building a TEntidade
 * validates its table and column names, ties its members to it and adds it to a list for the whole
 * process, which its destructor undoes. The list has its own mutex, and each entity has another
 * for the plan it builds on first use.
 */
#include "core/uCamposCustomizados.h"

#include "core/uFuncoesRTTI.h"

#include <QRegularExpression>
#include <stdexcept>

QString NomeTipoCampo(TTipoCampo tipo)
{
    // There is no default case; the empty text after the switch answers a value outside the
    // enumeration.
    switch (tipo) {
    case TTipoCampo::String:
        return QStringLiteral("string");
    case TTipoCampo::Integer:
        return QStringLiteral("Integer");
    case TTipoCampo::TDate:
        return QStringLiteral("TDate");
    case TTipoCampo::Double:
        return QStringLiteral("Double");
    case TTipoCampo::Boolean:
        return QStringLiteral("Boolean");
    }
    return QString();
}

namespace {

// Table and column names go into the statements as they are written here, so only plain
// identifiers are accepted.
void ExigirIdentificador(const QString &classe, const QString &nome, bool podeVazio)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (nome.isEmpty() && podeVazio)
        return;
    if (!re.match(nome).hasMatch())
        throw std::invalid_argument(
            QStringLiteral("%1: nome de tabela ou coluna inválido: \"%2\"").arg(classe, nome).toStdString());
}

} // namespace

TEntidade::TEntidade(std::type_index tipo, const QString &classe, const TEntidade *base, const TTabela &tabela,
                     bool temTabela, const QList<TAssociacao> &associacoes,
                     const QList<TRelacionamento> &relacionamentos, const QList<TDeletarFK> &deletarFK,
                     const QVector<TPropriedade> &propriedades)
    : m_tipo(tipo), m_classe(classe), m_base(base), m_tabela(tabela), m_temTabela(temTabela),
      m_associacoes(associacoes), m_relacionamentos(relacionamentos), m_deletarFK(deletarFK),
      m_propriedades(propriedades)
{
    // The parent table and its key column may be empty, as for an entity without a parent; the
    // entity's own table and key may not.
    if (m_temTabela) {
        ExigirIdentificador(m_classe, m_tabela.NomeTabela, false);
        ExigirIdentificador(m_classe, m_tabela.CampoAIncID, false);
        ExigirIdentificador(m_classe, m_tabela.TabelaPai, true);
        ExigirIdentificador(m_classe, m_tabela.CampoFK, true);
    }
    for (const TAssociacao &a : std::as_const(m_associacoes))
        for (const QString &t : a.CJTabelas.split(QLatin1Char(',')))
            ExigirIdentificador(m_classe, t, false);
    for (const TRelacionamento &r : std::as_const(m_relacionamentos)) {
        ExigirIdentificador(m_classe, r.Tabela, false);
        ExigirIdentificador(m_classe, r.Campo, false);
    }
    for (const TDeletarFK &d : std::as_const(m_deletarFK))
        ExigirIdentificador(m_classe, d.Tabela, false);
    for (TPropriedade &p : m_propriedades) {
        ExigirIdentificador(m_classe, p.Campo.Nome, false);
        // The pointer stays valid because a TEntidade can't be copied or assigned.
        p.Classe = this;
    }
    // Comes last so that a definition whose names are refused is never listed: its destructor
    // would not run to remove it.
    TRegistroEntidades::Registrar(this);
}

TEntidade::~TEntidade()
{
    TRegistroEntidades::Remover(this);
}

const kvorm_detalhe::Plano &TEntidade::Plano() const
{
    // Held while the plan is built, so two threads can't build it twice. The mutex is not
    // recursive: ConstruirPlano must not ask this same entity for its Plano().
    std::lock_guard<std::mutex> trava(m_mutexPlano);
    if (!m_plano)
        m_plano = kvorm_detalhe::ConstruirPlano(*this); // a lookup error leaves it unbuilt
    return *m_plano;
}

namespace {

QList<const TEntidade *> &Registro()
{
    // Created on first use, because definitions may register while other static objects are still
    // being initialised. Being complete before the first static definition is, it is also
    // destroyed after it, so Remover still finds it.
    static QList<const TEntidade *> lista;
    return lista;
}

std::mutex &MutexRegistro()
{
    static std::mutex m;
    return m;
}

} // namespace

QList<const TEntidade *> TRegistroEntidades::Todas()
{
    std::lock_guard<std::mutex> trava(MutexRegistro());
    // Answers a copy, so the caller can walk it without holding the lock.
    return Registro();
}

const TEntidade *TRegistroEntidades::Procurar(const QString &nomeClasse)
{
    std::lock_guard<std::mutex> trava(MutexRegistro());
    for (const TEntidade *e : std::as_const(Registro()))
        if (e->NomeClasse() == nomeClasse)
            return e;
    return nullptr;
}

void TRegistroEntidades::Registrar(const TEntidade *e)
{
    std::lock_guard<std::mutex> trava(MutexRegistro());
    Registro().append(e);
}

void TRegistroEntidades::Remover(const TEntidade *e)
{
    std::lock_guard<std::mutex> trava(MutexRegistro());
    Registro().removeAll(e);
}
