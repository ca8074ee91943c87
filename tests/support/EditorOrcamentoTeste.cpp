/*
 * Keeps one budget editor running over a test's data folder, from set-up to tear-down. Preparar
 * makes the folder and logs in, a budget is stored and its key kept in Orcamento, and Abrir and
 * AbrirOutro point new windows at that key. AlterarOrcamento and ValorOrcamento work on the table
 * row directly, past any open window. Encerrar ends the round and also runs from the destructor.
 */
#include "tests/support/ComponenteTeste.h"
#include "tests/support/EditorOrcamentoTeste.h"

#include "budgets/forms/frmNovoOrcamento.h"
#include "core/uLoginAcesso.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"

#include <QApplication>
#include <QStringList>
#include <QTabWidget>

// Defined here, where PastaTeste and the form are complete types: the header only declares them,
// and unique_ptr needs the full type to delete its object.
EditorOrcamentoTeste::EditorOrcamentoTeste() = default;

EditorOrcamentoTeste::~EditorOrcamentoTeste()
{
    Encerrar();
}

void EditorOrcamentoTeste::Preparar(const QDateTime &agora)
{
    m_pasta = std::make_unique<PastaTeste>();
    Login = EntrarTodosDireitosTeste();
    if (agora.isValid())
        DefinirAgora(agora);
    Cliente = 0;
    Orcamento = 0;
}

void EditorOrcamentoTeste::Encerrar()
{
    // The window goes first, while the data folder it was opened on still exists; the folder goes
    // last.
    m_editor.reset();
    DefinirAgora(QDateTime());
    m_pasta.reset();
}

int EditorOrcamentoTeste::GravarOrcamentoDoCliente(int clienteID, const QString &numero, int revisao, double desconto,
                                                   double imposto, const QString &contato)
{
    Cliente = clienteID;
    Orcamento = GravarOrcamentoTeste(numero, revisao, desconto, imposto);
    AlterarOrcamento({{QStringLiteral("clienteID"), clienteID},
                      {QStringLiteral("contatoAdicional"), contato.isEmpty() ? QString::number(clienteID) : contato}});
    return Orcamento;
}

void EditorOrcamentoTeste::AlterarOrcamento(const QList<QPair<QString, QVariant>> &colunas, int orcamentoID) const
{
    // Column names come from the test's own code; only values are bound.
    QStringList sets;
    // Each column name doubles as its placeholder, so clienteID gives "clienteID = :clienteID".
    // The row's key is bound under the separate name :ID_ORCAMENTO to keep it apart from the
    // columns being set.
    for (const auto &c : colunas)
        sets << c.first + QStringLiteral(" = :") + c.first;
    Statement st(
        BDTeste(),
        QStringLiteral("UPDATE tb_Orcamento SET %1 WHERE ID = :ID_ORCAMENTO").arg(sets.join(QStringLiteral(", "))));
    for (const auto &c : colunas)
        st.bind(c.first, c.second);
    st.bind(QStringLiteral("ID_ORCAMENTO"), orcamentoID ? orcamentoID : Orcamento).exec();
}

QVariant EditorOrcamentoTeste::ValorOrcamento(const QString &coluna) const
{
    Statement st(BDTeste(), QStringLiteral("SELECT %1 FROM tb_Orcamento WHERE ID = :ID").arg(coluna));
    st.bind(QStringLiteral("ID"), Orcamento);
    return st.next() ? st.value(0) : QVariant();
}

TFormNovoOrcamento &EditorOrcamentoTeste::Abrir(const QString &aba)
{
    // The new form is built before the assignment destroys the previous one; references from an
    // earlier Abrir are dead afterwards.
    m_editor = std::make_unique<TFormNovoOrcamento>();
    m_editor->OrcamentoID = Orcamento;
    m_editor->show();
    QApplication::setActiveWindow(m_editor.get());
    if (!aba.isEmpty()) {
        QWidget *pagina = Componente<QTabWidget>(*m_editor, "PgOrcamento")->findChild<QWidget *>(aba);
        if (!pagina)
            qFatal("aba %s não existe", qPrintable(aba));
        Componente<QTabWidget>(*m_editor, "PgOrcamento")->setCurrentWidget(pagina);
    }
    return *m_editor;
}

TFormNovoOrcamento &EditorOrcamentoTeste::Editor() const
{
    if (!m_editor)
        qFatal("editor de orçamento não aberto");
    return *m_editor;
}

std::unique_ptr<TFormNovoOrcamento> EditorOrcamentoTeste::AbrirOutro() const
{
    auto outro = std::make_unique<TFormNovoOrcamento>();
    outro->OrcamentoID = Orcamento;
    outro->show();
    QApplication::setActiveWindow(outro.get());
    return outro;
}

void EditorOrcamentoTeste::Fechar()
{
    m_editor.reset();
}

QString EditorOrcamentoTeste::PastaDados() const
{
    // Needs Preparar to have run: before it, and after Encerrar, there is no folder to ask.
    return m_pasta->caminho();
}
