/*
 * Shows the persons of one role in a paged list and opens or deletes the selected one, all steered
 * by the TConfiguracao given to the constructor. The role chooses the table the query starts from
 * and is passed on to the relationship check and the deletion. Editing stores the selected person
 * in IDAtivo, the same field those two steps read, and AbrirCadastro reports through InfoAlterado
 * whether the record form changed anything.
 */
#include "registries/forms/frmListagemPessoa.h"

#include "core/dtmPrincipal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "platform/ImageList.h"
#include "registries/forms/uParamCadastroPessoa.h"
#include "registries/uExclusaoPessoa.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The order must match the DefinirColunas list below, since cells are addressed by these
// positions.
enum TColunaPessoa { ColID, ColImgTipo, ColTipoPessoa, ColCPFCNPJ, ColNomeRazao, ColAtivo };

// Positions in ImgLista24, the image list bound to the picture column.
constexpr int ImagemPF = 26;
constexpr int ImagemPJ = 27;

} // namespace

// For example, "12.abc.345/0001-90" becomes "12ABC345000190". Only unaccented letters and digits
// are kept, so a "Ç" is dropped like a dot.
QString SoDigitos(const QString &texto)
{
    QString d;
    for (const QChar c : texto)
        if ((c >= u'0' && c <= u'9') || (c.toUpper() >= u'A' && c.toUpper() <= u'Z'))
            d += c.toUpper();
    // A text such as "--" would otherwise turn into an empty search value.
    return d.isEmpty() ? texto : d;
}

TFormListagemPessoa::TFormListagemPessoa(const TConfiguracao &configuracao, QWidget *parent)
    : TFormListagemGenerico(parent)
    , FConfig(configuracao)
{
    setObjectName(FConfig.Nome);
    LblTitulo->setText(FConfig.Titulo);
    LblDescricao->setText(FConfig.Descricao);
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(FConfig.Logo));
    HelpContext = 190;
    if (FConfig.Papel == caFuncionario)
        return; // the employees list lays out its own grid

    DefinirColunas(NxGridListagem,
                   {{QStringLiteral("NxColID"), QStringLiteral("ID"), tcInteiro, 70},
                    {QStringLiteral("NxColImgTipo"), QString(), tcImagem, 34, true, &dtmPrincipal().ImgLista24},
                    {QStringLiteral("NxColTipoPessoa"), QStringLiteral("Tipo"), tcTexto, 50},
                    {QStringLiteral("NxColCPFCNPJ"), QStringLiteral(" CPF / CNPJ"), tcTexto, 170},
                    {QStringLiteral("NxColNomeRazao"), QStringLiteral(" Nome / Razão Social"), tcTexto, 0},
                    {QStringLiteral("NxColAtivo"), QString(), tcTexto, 0, false}});
    // The role's table replaces each %1 in the query. The person must exist (INNER JOIN), but the
    // natural-person and company rows are both optional, so a person is listed with whichever of
    // the two is there. The count reads the role's table alone.
    const QString papel = TPessoa::TabelaPapel(FConfig.Papel);
    DefinirConsulta({QStringLiteral("P.ID AS ID, P.ativo AS ATIVO, P.tipoPessoa AS TIPO, P.nome AS NOME, "
                                    "PF.cpf AS CPF, PJ.cnpj AS CNPJ"),
                     QStringLiteral("FROM %1 INNER JOIN tb_Pessoa P ON P.ID = %1.pessoaID "
                                    "LEFT JOIN tb_Pessoa_Juridica PJ ON PJ.pessoaID = %1.pessoaID "
                                    "LEFT JOIN tb_Pessoa_Fisica PF ON PF.pessoaID = %1.pessoaID")
                         .arg(papel),
                     papel + QStringLiteral(".pessoaID"), QStringLiteral("FROM ") + papel, QString()});
    AdicionarTipoBusca(QStringLiteral("Nome"), BuscaContem(QStringLiteral("P.nome_NAOACENTO")));
    AdicionarTipoBusca(QStringLiteral("Nome Fantasia"), BuscaContem(QStringLiteral("PJ.nomeFantasia_NAOACENTO")));
    AdicionarTipoBusca(QStringLiteral("CPF / CNPJ"), [](const QString &valor) {
        // Documents are stored without punctuation; a formatted text finds them too.
        TClausulaSQL c;
        const QString digitos = c.Valor(SoDigitos(valor));
        // The same value is compared with both documents, so one search serves persons and
        // companies. It is an equality: the whole document must be typed.
        c.Texto = QStringLiteral("(PF.cpf = %1) OR (PJ.cnpj = %1)").arg(digitos);
        return c;
    });
}

void TFormListagemPessoa::FormShow()
{
    // Without its record form in this version a list only shows, searches and deletes.
    const bool cadastro = FormularioRegistrado(FConfig.FormCadastro);
    BtnNovo->setEnabled(cadastro);
    BtnEditar->setEnabled(cadastro);
    TFormListagemGenerico::FormShow();
}

void TFormListagemPessoa::PreencherLinha(int i)
{
    const QString tipo = Itens.GetItemList(i, QStringLiteral("TIPO"));
    // Any type other than "PF" is handled as a company, both for the picture and for choosing CNPJ
    // over CPF below. EditarRegistro draws the same line.
    const bool pf = tipo == QLatin1String("PF");
    AdicionarLinha(NxGridListagem);
    DefinirUltimaCelulaInteiro(NxGridListagem, ColID, Itens.GetItemList(i, QStringLiteral("ID")).toInt());
    DefinirUltimaCelulaInteiro(NxGridListagem, ColImgTipo, pf ? ImagemPF : ImagemPJ);
    DefinirUltimaCelulaTexto(NxGridListagem, ColTipoPessoa, tipo);
    DefinirUltimaCelulaTexto(
        NxGridListagem, ColCPFCNPJ,
        FormatarCPFCNPJ(Itens.GetItemList(i, pf ? QStringLiteral("CPF") : QStringLiteral("CNPJ"))));
    DefinirUltimaCelulaTexto(NxGridListagem, ColNomeRazao, Itens.GetItemList(i, QStringLiteral("NOME")));
    DefinirUltimaCelulaTexto(NxGridListagem, ColAtivo, Itens.GetItemList(i, QStringLiteral("ATIVO")));
}

void TFormListagemPessoa::AbrirCadastro(int status, int IDPessoa, bool pessoaJuridica)
{
    // Cleared first, so that leaving early below means nothing was changed.
    InfoAlterado = false;
    // FormShow greys the buttons on the same condition; this also covers a call that does not come
    // from them.
    if (!FormularioRegistrado(FConfig.FormCadastro))
        return;
    TParamCadastroPessoa p;
    p.Status = status;
    // For a new record the ID and the person type stay at the defaults of TParamCadastroPessoa.
    if (status != 0) {
        p.IDPessoa = IDPessoa;
        p.TipoPessoaSelecionada = pessoaJuridica ? tpPJ : tpPF;
    }
    // The form gives its result back through p, which is why RegistroAlterado can be read right
    // after the call.
    AbrirFormulario(FConfig.FormCadastro, this, p);
    InfoAlterado = p.RegistroAlterado;
}

void TFormListagemPessoa::NovoRegistro()
{
    AbrirCadastro(0, 0, false);
}

void TFormListagemPessoa::EditarRegistro()
{
    IDAtivo = CelulaInteiro(NxGridListagem, ColID, -1);
    // "PF" gives false; "PJ", or an empty cell, gives true and opens the form as a company.
    AbrirCadastro(1, IDAtivo, CelulaTexto(NxGridListagem, ColTipoPessoa, -1) != QLatin1String("PF"));
}

// Works on IDAtivo, which must already hold the selected person. CausaFalha is handed over to
// receive the cause, as in DeletarRegistro.
bool TFormListagemPessoa::VerificarRelacionamento()
{
    return PessoaReferenciada(IDAtivo, FConfig.Papel, &CausaFalha);
}

bool TFormListagemPessoa::DeletarRegistro()
{
    return DeletarPessoaPapel(IDAtivo, FConfig.Papel, &CausaFalha);
}
