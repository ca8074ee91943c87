// Product form: the checks of the save, in order, and the save itself.

#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/Database.h"
#include "registries/forms/frmCadProduto.h"
#include "registries/forms/uControlesCadastro.h"
#include "registries/uPessoa.h"
#include "registries/uProduto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

// Quantities are checked as whole numbers, a half going to the even neighbour.
qint64 Inteiro(double valor)
{
    return qint64(ArredondarPar(valor, 0));
}

} // namespace

// Checks name, unit and category in this order and stops at the first gap, so the user gets one
// message at a time. An id below 1 counts as no choice. Manufacturer and supplier are not required
// here; SalvarRegistro looks at them only when one is chosen.
bool TFormCadProduto::ValidarAntesPermissao()
{
    // The trim serves the test only: a name made of blanks is refused, but PreencherEntidade
    // stores the text as typed.
    if (EdtProduto->text().trimmed().isEmpty()) {
        MsgInformacaoEmBranco(QStringLiteral("o nome do produto"));
        return false;
    }
    if (IDSelecionado(CombUnMedida) < 1) {
        MsgInformacaoEmBranco(QStringLiteral("a unidade de medida"));
        return false;
    }
    if (IDSelecionado(CombCategoria) < 1) {
        MsgInformacaoEmBranco(QStringLiteral("uma categoria"));
        return false;
    }
    return true;
}

// The quantities are checked only while the stock check is ticked; when it is off they pass
// whatever they hold, and PreencherEntidade still stores them.
bool TFormCadProduto::ValidarCampos()
{
    if (ChkVerificaEstoque->isChecked()) {
        // Both numbers are rounded before the tests: 0.5 becomes 0 and is refused as not filled
        // in, 1.5 becomes 2. The entity still gets the unrounded values.
        const qint64 estoque = Inteiro(SpnEdtQtdeEstoque->value());
        const qint64 aviso = Inteiro(SpnEdtQtdeMinimaAvisar->value());
        if (estoque == 0 || aviso == 0) {
            TKVMsgBox::Msg(QStringLiteral("Produto"),
                           QStringLiteral("Você deve informar a quantidade de estoque, juntamente com valor de estoque "
                                          "para aviso. Se não deseja preencher essa informação, desabilite a opção de "
                                          "\"Verificar estoque\"."),
                           msgAtencao);
            return false;
        }
        // Equal values pass: with a stock of 10, a warning level of 10 is accepted and 11 is
        // refused.
        if (aviso > estoque) {
            TKVMsgBox::Msg(QStringLiteral("Produto"),
                           QStringLiteral("O valor de estoque de aviso não pode ser maior que o estoque."), msgAtencao);
            return false;
        }
    }
    return true;
}

// True means the save must stop and the user has been told why; campo supplies the end of the
// message. An ID below 1 means nobody is chosen and passes without asking PessoaAtiva.
bool TFormCadProduto::PessoaRecusada(int ID, int carregado, const QString &campo)
{
    // An edited product keeps the inactive person it already had.
    if (ID < 1 || (Status == mEditar && ID == carregado) || TPessoa::PessoaAtiva(ID))
        return false;
    TKVMsgBox::Msg(QStringLiteral("Produto"), QStringLiteral("Por favor, defina #1."), msgAtencao, {campo});
    return true;
}

// Leaves ID and ImgReferencia alone: both depend on Status, so SalvarRegistro sets them.
void TFormCadProduto::PreencherEntidade(TProduto &p) const
{
    p.Ativo = ChkAtivo->isChecked();
    p.Codigo = EdtCodigo->text();
    p.Descricao = EdtProduto->text();
    p.UnidadeMedidaID = IDSelecionado(CombUnMedida);
    p.CategoriaID = IDSelecionado(CombCategoria);
    p.FabricanteID = IDSelecionado(CombFabricante);
    p.FornecedorID = IDSelecionado(CombFornecedor);
    p.QtdeEstoque = SpnEdtQtdeEstoque->value();
    p.QtdeMinimaAvisar = SpnEdtQtdeMinimaAvisar->value();
    p.TamanhoAltura = SpnEdtMedidaAltura->value();
    p.TamanhoLargura = SpnEdtMedidaLargura->value();
    p.TamanhoProfundidade = SpnEdtMedidaProfundidade->value();
    p.CalcularMedidas = ChkUtilizarCalculo->isChecked();
    p.Amperagem = SpnAmperagem->value();
    p.Valor = EdtValor->value();
    p.PrecoCompra = EdtPrecoCompra->value();
    p.Observacao = MemoObs->toPlainText();
    p.VerificaEstoque = ChkVerificaEstoque->isChecked();
    p.Tags = SerializarTags();
}

bool TFormCadProduto::SalvarRegistro()
{
    // The second check runs only if the first passes, so at most one of the two messages appears.
    if (PessoaRecusada(IDSelecionado(CombFabricante), Fab,
                       QStringLiteral("outro fabricante, pois este está desativado"))
        || PessoaRecusada(IDSelecionado(CombFornecedor), Forn,
                          QStringLiteral("outro fornecedor, pois este está desativado")))
        return false;

    TProduto p;
    PreencherEntidade(p);
    // Kept in the form as well as in the entity, because RegistroGravado must copy the image under
    // the same reference that was stored.
    p.ImgReferencia = m_imgReferencia = FImagem.ReferenciaSalvar(Status == mNovo);
    if (Status != mNovo)
        p.ID = IDProduto;
    if (!GravarRegistro(p))
        return false;
    // What the product now has is what a later edit may keep.
    Fab = p.FabricanteID;
    // After supplier 7 is replaced by 9 and saved, a later edit accepts 9 even if inactive, while
    // 7 has to be active to be chosen again.
    Forn = p.FornecedorID;
    return true;
}

void TFormCadProduto::RegistroGravado(int id, bool novo)
{
    // Done for new and edited products alike; the rest below is needed only when the record has
    // just received its id.
    FImagem.CopiarAposSalvar(m_imgReferencia);
    if (!novo)
        return;
    LblProdutoID->setText(QString::number(id));
    // SalvarRegistro takes the id from here once Status is no longer mNovo.
    IDProduto = id;
    FImagem.GuidRef = m_imgReferencia;
}
