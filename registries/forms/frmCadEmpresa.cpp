/*
 * Shows and stores the single company record through the person form, by turning the company into
 * a legal person for display and back again for saving. FormCreate finds the company's ID and sets
 * the status, the base's showing leads to CarregarDados, and SalvarDados gathers the editors and
 * the child lists for GravarMontadora. FSatelites holds the phones, accounts and documents between
 * loading and saving. IDEmpresa links the steps and is renewed by RegistroGravado after a save.
 */
#include "registries/forms/frmCadEmpresa.h"

#include "core/uAdminMaster.h"
#include "core/uClausulaSQL.h"
#include "core/uControlesVisuais.h"
#include "core/uErros.h"
#include "core/uKVSQL.h"
#include "core/uLoginAcesso.h"
#include "core/uMontadoraQD.h"
#include "registries/forms/frmCadGenPessoaInterno.h"
#include "registries/uPessoaJuridica.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The company and a legal person hold the same fields: the person form shows and reads the
// company through one.
TPessoaJuridica ComoPessoa(const TMontadoraQD &e)
{
    // The ID isn't copied, so CarregarDados shows it separately. RazaoSocial travels as Nome, and
    // Ativo is set because the company has no such field to copy here.
    TPessoaJuridica p;
    p.Ativo = true;
    p.DataCadastro = e.DataCadastro;
    p.Nome = e.RazaoSocial;
    p.NomeFantasia = e.NomeFantasia;
    p.CNPJ = e.CNPJ;
    p.InscricaoMunicipal = e.InscricaoMunicipal;
    p.InscricaoEstadual = e.InscricaoEstadual;
    p.RespNome = e.RespNome;
    p.RespEmail = e.RespEmail;
    p.RespCargoID = e.RespCargoID;
    p.RespDD = e.RespDD;
    p.RespOperadoraID = e.RespOperadoraID;
    p.RespTipoTelefoneID = e.RespTipoTelefoneID;
    p.RespTelefone = e.RespTelefone;
    p.RespObs = e.RespObs;
    p.Observacao = e.Observacao;
    p.EnderecoID = e.EnderecoID;
    p.NumeroEndereco = e.NumeroEndereco;
    p.ComplementoEndereco = e.ComplementoEndereco;
    p.Site = e.Site;
    p.Email = e.Email;
    p.Facebook = e.Facebook;
    p.Skype = e.Skype;
    return p;
}

// The way back for saving, field by field the mirror of ComoPessoa. A field added to only one of
// the two would be shown but not stored, or stored with its default value over the one in the
// table. The ID is left for the caller to set.
TMontadoraQD ComoMontadora(const TPessoaJuridica &p)
{
    TMontadoraQD e;
    e.DataCadastro = p.DataCadastro;
    e.RazaoSocial = p.Nome;
    e.NomeFantasia = p.NomeFantasia;
    e.CNPJ = p.CNPJ;
    e.InscricaoMunicipal = p.InscricaoMunicipal;
    e.InscricaoEstadual = p.InscricaoEstadual;
    e.RespNome = p.RespNome;
    e.RespEmail = p.RespEmail;
    e.RespCargoID = p.RespCargoID;
    e.RespDD = p.RespDD;
    e.RespOperadoraID = p.RespOperadoraID;
    e.RespTipoTelefoneID = p.RespTipoTelefoneID;
    e.RespTelefone = p.RespTelefone;
    e.RespObs = p.RespObs;
    e.Observacao = p.Observacao;
    e.EnderecoID = p.EnderecoID;
    e.NumeroEndereco = p.NumeroEndereco;
    e.ComplementoEndereco = p.ComplementoEndereco;
    e.Site = p.Site;
    e.Email = p.Email;
    e.Facebook = p.Facebook;
    e.Skype = p.Skype;
    return e;
}

// Every child row as the company's entity.
template<class T, class Item> QVector<T> Entidades(const QList<Item> &itens)
{
    QVector<T> linhas;
    for (const Item &item : itens) {
        // A fresh entity for each item, so nothing from the previous row stays in fields that
        // CopiarPara may not write.
        T linha;
        item.CopiarPara(linha);
        linhas << linha;
    }
    return linhas;
}

} // namespace

TFormCadEmpresa::TFormCadEmpresa(QWidget *parent)
    : TFormCadGenPessoa(parent)
{
    Configurar(Configuracao());
    Contador.clear(); // the company is no person: the person counter stays
    for (QWidget *w : std::initializer_list<QWidget *> {LblPessoaID, LblTituloID, ChkMostrarAgenda, RdTipoPessoa,
                                                        BtnNovoCadastro, ChkGrupRegistroTipo})
        w->hide();
    // Hiding the tab keeps its page and widgets alive, so base code that touches the employee
    // fields still finds them.
    PgCadastroPessoas->setTabVisible(PgCadastroPessoas->indexOf(TabDadosInfo), false);
    // The company keeps no additional contacts: their grid would take edits that go nowhere.
    for (QWidget *w : std::initializer_list<QWidget *> {NxGridAdicionais, BtnAdicionaAdicional, BtnEditarAdicional,
                                                        BtnRemoverAdicional})
        w->hide();
    // The label is a local of the base's CriarPaginaContatoEmpresa, so its object name is the only
    // way to reach it from here.
    if (auto *rotulo = findChild<QLabel *>(QStringLiteral("LblContatosAdicionais")))
        rotulo->hide();
    // ComoPessoa shows the company as active, and nothing carries a change of this box back into
    // TMontadoraQD.
    ChkAtivo->setEnabled(false);
    // The responsible's notes take the room the contacts grid leaves.
    if (auto *pagina = qobject_cast<QBoxLayout *>(TabRespEmpresa->layout()))
        pagina->setStretchFactor(MemoObsEmpresa, 1);
}

TConfiguracaoPessoa TFormCadEmpresa::Configuracao()
{
    TConfiguracaoPessoa c;
    c.Nome = QStringLiteral("FormCadEmpresa");
    c.Titulo = QStringLiteral("Informações da Empresa");
    c.Descricao = QStringLiteral("Informações básicas da empresa");
    c.Logo = QStringLiteral("imagem64_infoempresa");
    c.CadTipoForm = caEmpresa;
    c.ContatosAdicionais = false;
    return c;
}

void TFormCadEmpresa::FormCreate()
{
    TFormCadGenPessoa::FormCreate();
    // The one company row; the base's showing loads it.
    IDEmpresa = TMontadoraQD().UnicoID();
    // Without a company row UnicoID gives 0, so the form starts as mNovo with IDPessoa -1; with
    // row 7 it starts as mEditar with IDPessoa 7.
    Status = IDEmpresa != 0 ? mEditar : mNovo;
    IDPessoa = IDEmpresa != 0 ? IDEmpresa : -1;
}

void TFormCadEmpresa::FormShow()
{
    // Both are set before the base's FormShow, which loads the record and needs to know that it is
    // a legal person.
    CadTipoForm = caEmpresa;
    TipoPessoaSelecionada = tpPJ;
    TFormCadGenPessoa::FormShow();
}

bool TFormCadEmpresa::PermissaoSalvar() const
{
    // The test against 0 keeps a user without an employee ID from matching an AdminMaster() that
    // is 0 as well.
    return UsuarioLogado().FuncID != 0 && UsuarioLogado().FuncID == TAdminMaster::AdminMaster();
}

void TFormCadEmpresa::CarregarDados(TCVTipoPessoa, int ID)
{
    TMontadoraQD empresa;
    empresa.ObterDados(ID);
    MostrarEntidade(ComoPessoa(empresa), tpPJ);
    // Written after MostrarEntidade, because the TPessoaJuridica given to it carries no company
    // ID.
    LblPessoaID->setText(QString::number(empresa.ID));
    // Outer joins: a row whose type, carrier or bank is gone still shows, so a save never drops it.
    FSatelites = {};
    // These tables hold only the one company's children, so no WHERE is needed. The aliases are
    // the column names that LerTelefones receives, and must stay in step with it; the same goes
    // for the two queries below.
    FSatelites.Telefones = TSatelitesPessoa::LerTelefones(TKVSQL::SQLComando(TClausulaSQL(
        QStringLiteral("SELECT TEL.ddNumero AS DD, TEL.telefone AS TELEFONE, TEL.tipoTelefoneID AS TIPO_TELEFONE_ID,"
                       " TT.descricaoTipo AS TIPO_TELEFONE_NOME, TEL.tipoOperadoraID AS OPERADORA_ID,"
                       " OP.nomeOperadora AS OPERADORA_NOME FROM \"tb_Telefone_Montadora\" TEL"
                       " LEFT JOIN \"tb_Operadora\" OP ON OP.ID = TEL.tipoOperadoraID"
                       " LEFT JOIN \"tb_Tipo_Telefone\" TT ON TT.ID = TEL.tipoTelefoneID ORDER BY TEL.ID"))));
    FSatelites.Contas = TSatelitesPessoa::LerContas(TKVSQL::SQLComando(TClausulaSQL(
        QStringLiteral("SELECT CB.bancoID AS BANCO_ID, BC.nomeBanco AS BANCO, CB.conta AS CONTA, CB.agencia AS AGENCIA,"
                       " CB.titular AS TITULAR, CB.cpfCNPJ AS DOCUMENTO FROM \"tb_Conta_Bancaria_Montadora\" CB"
                       " LEFT JOIN \"tb_Banco\" BC ON BC.ID = CB.bancoID ORDER BY CB.ID"))));
    FSatelites.Documentos = TSatelitesPessoa::LerDocumentos(TKVSQL::SQLComando(
        TClausulaSQL(QStringLiteral("SELECT nomeOrigem AS ORIGEM, nomeAcesso AS ACESSO, descricaoDocumento AS DESCRICAO"
                                    " FROM tb_DocDigitalizado_Montadora ORDER BY ID"))));
    // Runs once all three lists are filled, so the grids show one complete set.
    MostrarSatelites();
}

bool TFormCadEmpresa::SalvarDados(TCVTipoPessoa)
{
    TPessoaJuridica pessoa;
    PreencherEntidade(pessoa, tpPJ);
    TMontadoraQD empresa = ComoMontadora(pessoa);
    // ComoMontadora leaves the ID unset: 0 marks a new company, and otherwise the row found by
    // FormCreate or by the last save is updated.
    empresa.ID = Status == mNovo ? 0 : IDEmpresa;
    TSatelitesMontadora satelites;
    // The child rows come from FSatelites, not from the grids, so a grid edit has to reach these
    // lists before the save.
    satelites.Telefones = Entidades<TTelefoneMontadora>(FSatelites.Telefones);
    satelites.Contas = Entidades<TContaBancariaMontadora>(FSatelites.Contas);
    satelites.Documentos = Entidades<TDocDigitalizadoMontadora>(FSatelites.Documentos);
    // The company's own store keeps its rows in one transaction; it never moves the person counter.
    return GravarRegistro([&empresa, &satelites](int &id) {
        // The ID is taken after storing, since a new company goes in with 0. It is handed out
        // through the reference even when ok is false.
        const bool ok = GravarMontadora(empresa, satelites);
        id = empresa.ID;
        return ok;
    });
}

void TFormCadEmpresa::RegistroGravado(int id, bool novo)
{
    // After a first save this replaces the 0, so that the next one updates the new row; it's done
    // before the base handles the save.
    IDEmpresa = id;
    TFormCadGenPessoa::RegistroGravado(id, novo);
}
