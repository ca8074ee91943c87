/*
 * Loads the client and contact combos, checks contact values and opens the person forms. A contact
 * is a text value with two possible sources, an additional contact's guid or the client's own ID,
 * and the loading and checking functions here have to agree on that. The form openers share
 * AbrirCadastroPessoa, which reports the outcome as an ID or 0.
 */
#include "budgets/forms/uClientesOrcamento.h"

#include "core/dtmPrincipal.h"
#include "core/uFormularioModal.h"
#include "core/uKVHelpers.h"
#include "core/uKVSQL.h"
#include "core/uOrdemNome.h"
#include "platform/ImageList.h"
#include "registries/forms/frmCliente.h"
#include "registries/forms/frmFuncionario.h"
#include "registries/uPessoa.h"

#include <QComboBox>
#include <QToolButton>

void CarregarClientesOrcamento(QComboBox *Combo, bool SoAtivos)
{
    CarregarComboSQL(Combo,
                     TClausulaSQL(QStringLiteral("SELECT P.ID, P.nome AS DESCRICAO FROM tb_Cliente CLI "
                                                 "INNER JOIN tb_Pessoa P ON P.ID = CLI.pessoaID ")
                                  + (SoAtivos ? QStringLiteral("WHERE P.ativo = 1 ") : QString())
                                  + QStringLiteral("ORDER BY ") + OrdemNome(QStringLiteral("P.nome"))));
}

void CarregarContatosOrcamento(QComboBox *Combo, int ClienteID)
{
    // Cleared before the ID is checked, so that no contacts of an earlier client remain when there
    // is none now.
    Combo->clear();
    if (ClienteID <= 0)
        return;
    if (TPessoa::PFOuPJ(ClienteID) == tpPJ) {
        CarregarComboSQL(Combo,
                         TClausulaSQL(QStringLiteral("SELECT guid AS ID, nome AS DESCRICAO FROM tb_ContatoAdicional "
                                                     "WHERE pessoaID = :ID ORDER BY DESCRICAO ASC"))
                             .Param(QStringLiteral("ID"), ClienteID));
    } else {
        const QString nome = TKVSQL::GetCampoUnico(QStringLiteral("tb_Pessoa"), QStringLiteral("nome"),
                                                   QStringLiteral("ID"), QString::number(ClienteID));
        // Values and texts pair up by position: client 7 named "Ana" gives "-1" with a blank text
        // and "7" with "Ana".
        CopiarItensValores(Combo, {QStringLiteral("-1"), QString::number(ClienteID)}, {QString(), nome});
    }
    Combo->setCurrentIndex(-1);
}

bool ContatoEscolhido(const QComboBox *Combo)
{
    const QString v = ValorSelecionado(Combo);
    return !v.isEmpty() && v != QLatin1String("-1");
}

bool ContatoDoCliente(int ClienteID, const QString &Contato)
{
    if (ClienteID <= 0 || Contato.isEmpty())
        return false;
    // The client's own ID passes without a query and whatever the kind of person: client 7 with
    // contact "7" is true at once.
    if (Contato == QString::number(ClienteID))
        return true;
    // Both columns are tested, so a guid that belongs to another client's contact is refused.
    return TKVSQL::ExisteItem(TClausulaSQL(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM tb_ContatoAdicional "
                                                          "WHERE guid = :GUID AND pessoaID = :ID"))
                                  .Param(QStringLiteral("GUID"), Contato)
                                  .Param(QStringLiteral("ID"), ClienteID),
                              QStringLiteral("TOTAL"));
}

QToolButton *BotaoCombo(QWidget *Pai, const QString &Nome, const QString &Dica, int Imagem)
{
    auto *b = new QToolButton(Pai);
    b->setObjectName(Nome);
    b->setToolTip(Dica);
    b->setIcon(dtmPrincipal().ImgLista24.icon(Imagem));
    b->setIconSize(QSize(18, 18));
    b->setAutoRaise(true);
    return b;
}

namespace {

int AbrirCadastroPessoa(TFormCadGenPessoa &Form, int IDPessoa)
{
    // An existing person needs all three fields set before the form runs; with 0 the form keeps
    // its own starting state for a new record.
    if (IDPessoa > 0) {
        Form.Status = mEditar;
        Form.IDPessoa = IDPessoa;
        Form.TipoPessoaSelecionada = TPessoa::PFOuPJ(IDPessoa);
    }
    ExecutarModal(Form);
    // Read from the form after it closes rather than from the parameter, which is 0 for a new
    // person.
    return Form.RegistroAlterado ? Form.IDPessoa : 0;
}

} // namespace

int AbrirCadastroCliente(QWidget *Pai, int ClienteID)
{
    TFormCliente form(Pai);
    return AbrirCadastroPessoa(form, ClienteID);
}

int AbrirCadastroFuncionario(QWidget *Pai)
{
    TFormFuncionario form(Pai);
    return AbrirCadastroPessoa(form, 0);
}
