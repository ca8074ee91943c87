/*
 * Lists the employees on the shared person list, with its own grid, query and searches, since the
 * base constructor stops before laying those out for caFuncionario. PreencherLinha draws the rows,
 * while editing and deleting compare the chosen person with the AdminMaster and the logged user
 * before going on to the inherited helpers. The ID carried by a row is that of tb_Pessoa, not of
 * tb_Funcionario, and it is the one compared with FuncID.
 */
#include "registries/forms/frmListagemFuncionarios.h"

#include "core/dtmPrincipal.h"
#include "core/uAdminMaster.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLoginAcesso.h"
#include "platform/ImageList.h"

#include <QTableWidget>

namespace {

// Cells are written and read by these positions, so the order must match the DefinirColunas list
// in the constructor.
enum TColunaFuncionario { ColID, ColImgTipo, ColNomeFunc, ColCargo, ColAtivo };

// Positions in ImgLista24, the image list bound to the picture column; reordering that list
// changes the pictures shown.
constexpr int ImagemHomem = 28;
constexpr int ImagemMulher = 29;
constexpr int ImagemAdminMaster = 34;

void MsgAdminMaster()
{
    TKVMsgBox::Msg(QStringLiteral("Usuário Sistema"),
                   QStringLiteral("Você não tem permissão para esta ação, pois o mesmo é um AdminMaster."), msgAtencao);
}

} // namespace

TFormListagemFuncionario::TFormListagemFuncionario(QWidget *parent)
    : TFormListagemPessoa({QStringLiteral("FormListagemFuncionario"), QStringLiteral("Listagem de Funcionários"),
                           QStringLiteral("Lista os funcionários cadastrados no sistema"),
                           QStringLiteral("imagem64_funcionario"), caFuncionario, QStringLiteral("TFormFuncionario")},
                          parent)
{
    DefinirColunas(NxGridListagem,
                   {{QStringLiteral("NxColID"), QStringLiteral("ID"), tcInteiro, 70},
                    {QStringLiteral("NxColImgTipo"), QString(), tcImagem, 34, true, &dtmPrincipal().ImgLista24},
                    {QStringLiteral("NxColNomeFunc"), QStringLiteral(" Nome Funcionáro"), tcTexto, 0},
                    {QStringLiteral("NxColCargo"), QStringLiteral(" Cargo"), tcTexto, 220},
                    {QStringLiteral("NxColAtivo"), QString(), tcTexto, 0, false}});
    // An employee whose natural-person row is missing is still listed, so it can be mended.
    DefinirConsulta({QStringLiteral("PES.ID AS ID, PES.ativo AS ATIVO, PES.nome AS NOME, PES_PF.sexo AS SEXO, "
                                    "PROF.nomeProfissao AS PROFISSAO"),
                     QStringLiteral("FROM tb_Funcionario FUNC INNER JOIN tb_Pessoa PES ON PES.ID = FUNC.pessoaID "
                                    "LEFT JOIN tb_Pessoa_Fisica PES_PF ON PES_PF.pessoaID = PES.ID "
                                    "LEFT JOIN tb_Profissao PROF ON PROF.ID = FUNC.profissaoID"),
                     QStringLiteral("FUNC.ID"), QStringLiteral("FROM tb_Funcionario FUNC"), QString()});
    AdicionarTipoBusca(QStringLiteral("Nome"), BuscaContem(QStringLiteral("PES.nome_NAOACENTO")));
    // An exact comparison after removing the punctuation: "123.456.789-00" is searched as
    // "12345678900", and part of a CPF finds nothing.
    AdicionarTipoBusca(QStringLiteral("CPF"), [](const QString &valor) {
        return TKVSQL::Where(QStringLiteral("PES_PF.cpf"), QStringLiteral("="), SoDigitos(valor), true, false);
    });
}

void TFormListagemFuncionario::PreencherLinha(int i)
{
    // Rows are numbered from 1, so the first one refreshes the ID that the following rows are
    // compared with.
    if (i == 1)
        FAdminMaster = TAdminMaster::AdminMaster();
    const int id = Itens.GetItemList(i, QStringLiteral("ID")).toInt();
    // Whatever is not "M" gets ImagemMulher, including the empty SEXO of an employee without a
    // natural-person row.
    int imagem = Itens.GetItemList(i, QStringLiteral("SEXO")) == QLatin1String("M") ? ImagemHomem : ImagemMulher;
    if (id == FAdminMaster)
        imagem = ImagemAdminMaster;
    AdicionarLinha(NxGridListagem);
    DefinirUltimaCelulaInteiro(NxGridListagem, ColID, id);
    DefinirUltimaCelulaInteiro(NxGridListagem, ColImgTipo, imagem);
    DefinirUltimaCelulaTexto(NxGridListagem, ColNomeFunc, Itens.GetItemList(i, QStringLiteral("NOME")));
    DefinirUltimaCelulaTexto(NxGridListagem, ColCargo, Itens.GetItemList(i, QStringLiteral("PROFISSAO")));
    DefinirUltimaCelulaTexto(NxGridListagem, ColAtivo, Itens.GetItemList(i, QStringLiteral("ATIVO")));
}

void TFormListagemFuncionario::EditarRegistro()
{
    IDAtivo = CelulaInteiro(NxGridListagem, ColID, -1);
    // The AdminMaster is read again here, so the decision does not rest on the value kept when the
    // page was filled.
    if (IDAtivo == TAdminMaster::AdminMaster() && IDAtivo != UsuarioLogado().FuncID) {
        // AbrirCadastro, which normally resets this flag, is not reached, so a change from an
        // earlier edit must not linger.
        InfoAlterado = false;
        MsgAdminMaster();
        return;
    }
    // An employee is always opened as a natural person, hence false for pessoaJuridica.
    AbrirCadastro(1, IDAtivo, false);
}

void TFormListagemFuncionario::BtnDeletarClick()
{
    if (!ValidarGrid())
        return;
    const int pessoa = CelulaInteiro(NxGridListagem, ColID, -1);
    // This lets the AdminMaster through when he is the logged user; the next check then stops him,
    // so the two together protect his record from everyone.
    if (pessoa == TAdminMaster::AdminMaster() && pessoa != UsuarioLogado().FuncID) {
        MsgAdminMaster();
        return;
    }
    if (pessoa == UsuarioLogado().FuncID) {
        TKVMsgBox::Msg(QStringLiteral("Usuário Sistema"),
                       QStringLiteral("Você não pode deletar você mesmo, pois está logado."), msgAtencao);
        return;
    }
    DeletarSelecionado();
}
