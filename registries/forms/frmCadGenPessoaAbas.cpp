#include "core/dtmPrincipal.h"
#include "core/uAbrirArquivo.h"
#include "core/uConfigSys.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uKVSQL.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "platform/ImageList.h"
#include "registries/forms/frmAdicionaTelefone.h"
#include "registries/forms/frmCadGenPessoa.h"
#include "registries/forms/frmCadGenPessoaInterno.h"
#include "registries/forms/frmContatoAdicional.h"
#include "registries/forms/uCombosAuxiliares.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

// The satellite tabs of the person form: phones, additional contacts, bank accounts and
// scanned documents. The grids are the working copy; the save writes them back.

namespace {

constexpr int ImagemContato = 15; // ImgLista16
constexpr int ImagemIncluir = 0; // ImgLista24
constexpr int ImagemSalvar = 4;

void MsgSemSelecao()
{
    TKVMsgBox::Msg(QStringLiteral("Registro não selecionado"), QStringLiteral("Defina um registro."), msgAtencao);
}

bool ConfirmarExclusao(const QString &registro)
{
    return TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                          QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao, {registro})
        == msgRSim;
}

void MsgModoEdicao()
{
    TKVMsgBox::Msg(QStringLiteral("Deletar registro"), QStringLiteral("Você está em modo de edição."), msgAtencao);
}

void MsgErroInclusaoDoc(const QString &causa)
{
    MsgFalha(lcRegistries(), QStringLiteral("Documentos Digitalizados"),
             QStringLiteral("Ocorreu um erro no processo de inclusão do arquivo."), causa);
}

// Runs a loader's query with the person bound as :ID.
TKVListItem Consultar(const QString &sql, int ID)
{
    return TKVSQL::SQLComando(TClausulaSQL(sql).Param(QStringLiteral("ID"), ID));
}

// A stored document's file in the documents folder; empty when the stored name is no plain
// file name (a name from the database is never trusted as a path).
QString ArquivoDocumento(const QString &nomeAcesso)
{
    if (nomeAcesso.isEmpty() || nomeAcesso.contains(QLatin1Char('/')) || nomeAcesso.contains(QLatin1Char('\\'))
        || nomeAcesso == QLatin1String(".") || nomeAcesso == QLatin1String(".."))
        return QString();
    return ComSeparador(ConfigSys().DiretorioDocDigitalizado) + nomeAcesso;
}

void DefinirBotaoInclusao(QPushButton *b, const QString &incluir, const QString &salvar, bool editando)
{
    b->setText(editando ? salvar : incluir);
    b->setIcon(dtmPrincipal().ImgLista24.icon(editando ? ImagemSalvar : ImagemIncluir));
}

} // namespace

QStringList TFormCadGenPessoa::ColunaGrid(const QTableWidget *grid, int coluna) const
{
    QStringList r;
    for (int i = 0; i < grid->rowCount(); ++i)
        r << CelulaTexto(grid, coluna, i);
    return r;
}

bool TFormCadGenPessoa::LinhaSelecionadaOuAviso(const QTableWidget *grid)
{
    if (TemSelecao(grid))
        return true;
    MsgSemSelecao();
    return false;
}

// ---- loaders ----

void TFormCadGenPessoa::CarregarTelefone(int ID)
{
    // Outer joins: a phone whose type or carrier is gone still shows, so a save never drops it.
    MostrarTelefones(Consultar(
        QStringLiteral("SELECT TEL.ddNumero AS DD, TEL.telefone AS TELEFONE, TEL.tipoTelefoneID AS TIPO_TELEFONE_ID,"
                       " TT.descricaoTipo AS TIPO_TELEFONE_NOME, TEL.tipoOperadoraID AS OPERADORA_ID,"
                       " OP.nomeOperadora AS OPERADORA_NOME FROM \"tb_Telefone_Pessoa\" TEL"
                       " LEFT JOIN \"tb_Operadora\" OP ON OP.ID = TEL.tipoOperadoraID"
                       " LEFT JOIN \"tb_Tipo_Telefone\" TT ON TT.ID = TEL.tipoTelefoneID"
                       " WHERE TEL.pessoaID = :ID ORDER BY TEL.ID"),
        ID));
}

void TFormCadGenPessoa::MostrarTelefones(const TKVListItem &r)
{
    TPreenchendoForm preenchendo(m_carregando);
    NxGridTelefone->setRowCount(0);
    for (int i = 1; i <= r.CountItem(); ++i) {
        const auto c = [&r, i](const char *campo) { return r.GetItemList(i, QString::fromLatin1(campo)); };
        const int linha = AdicionarLinha(NxGridTelefone);
        DefinirCelulaTexto(NxGridTelefone, 0, c("DD"), linha);
        DefinirCelulaTexto(NxGridTelefone, 1, c("TELEFONE"), linha);
        DefinirCelulaTexto(NxGridTelefone, 2, c("TIPO_TELEFONE_NOME"), linha);
        DefinirCelulaTexto(NxGridTelefone, 3, c("OPERADORA_NOME"), linha);
        DefinirCelulaInteiro(NxGridTelefone, 4, c("TIPO_TELEFONE_ID").toInt(), linha);
        DefinirCelulaInteiro(NxGridTelefone, 5, c("OPERADORA_ID").toInt(), linha);
    }
}

void TFormCadGenPessoa::CarregarContasBancarias(int ID)
{
    MostrarContasBancarias(Consultar(
        QStringLiteral("SELECT CB.bancoID AS BANCO_ID, BC.nomeBanco AS BANCO, CB.conta AS CONTA, CB.agencia AS AGENCIA,"
                       " CB.titular AS TITULAR, CB.cpfCNPJ AS DOCUMENTO FROM \"tb_Conta_Bancaria\" CB"
                       " LEFT JOIN \"tb_Banco\" BC ON BC.ID = CB.bancoID WHERE CB.pessoaID = :ID ORDER BY CB.ID"),
        ID));
}

void TFormCadGenPessoa::MostrarContasBancarias(const TKVListItem &r)
{
    TPreenchendoForm preenchendo(m_carregando);
    NxGridListagemCB->setRowCount(0);
    for (int i = 1; i <= r.CountItem(); ++i) {
        const auto c = [&r, i](const char *campo) { return r.GetItemList(i, QString::fromLatin1(campo)); };
        // A document of another length (typed elsewhere, or of a later format) stays as stored
        // instead of being emptied and lost at the next save.
        const QString documento = c("DOCUMENTO");
        const QString formatado = FormatarCPFCNPJ(documento);
        AdicionarLinha(NxGridListagemCB);
        DefinirUltimaCelulaInteiro(NxGridListagemCB, 1, c("BANCO_ID").toInt());
        DefinirUltimaCelulaTexto(NxGridListagemCB, 2, c("BANCO"));
        DefinirUltimaCelulaTexto(NxGridListagemCB, 3, c("AGENCIA"));
        DefinirUltimaCelulaTexto(NxGridListagemCB, 4, c("CONTA"));
        DefinirUltimaCelulaTexto(NxGridListagemCB, 5, c("TITULAR"));
        DefinirUltimaCelulaTexto(NxGridListagemCB, 6, formatado.isEmpty() ? documento : formatado);
    }
}

void TFormCadGenPessoa::CarregarDocDigilizado(int ID)
{
    MostrarDocumentos(
        Consultar(QStringLiteral("SELECT nomeOrigem AS ORIGEM, nomeAcesso AS ACESSO, descricaoDocumento AS DESCRICAO"
                                 " FROM tb_DocDigitalizado WHERE pessoaID = :ID ORDER BY ID"),
                  ID));
}

void TFormCadGenPessoa::MostrarDocumentos(const TKVListItem &r)
{
    TPreenchendoForm preenchendo(m_carregando);
    NxGridDocDigitalizados->setRowCount(0);
    for (int i = 1; i <= r.CountItem(); ++i) {
        const auto c = [&r, i](const char *campo) { return r.GetItemList(i, QString::fromLatin1(campo)); };
        const QString arquivo = ArquivoDocumento(c("ACESSO"));
        AdicionarLinha(NxGridDocDigitalizados);
        DefinirUltimaCelulaInteiro(NxGridDocDigitalizados, 0,
                                   !arquivo.isEmpty() && QFileInfo::exists(arquivo) ? IndiceIconeArquivo(c("ORIGEM"))
                                                                                    : 0);
        DefinirUltimaCelulaTexto(NxGridDocDigitalizados, 1, c("ORIGEM"));
        DefinirUltimaCelulaTexto(NxGridDocDigitalizados, 2, c("DESCRICAO"));
        DefinirUltimaCelulaTexto(NxGridDocDigitalizados, 3, c("ACESSO"));
    }
}

void TFormCadGenPessoa::CarregarContatoAdicional(int ID)
{
    TPreenchendoForm preenchendo(m_carregando);
    NxGridAdicionais->setRowCount(0);
    const TKVListItem r = Consultar(
        QStringLiteral("SELECT guid AS ID, nome AS NOME, email AS EMAIL, ddNumero AS DD, telefone AS TELEFONE,"
                       " tipoTelefoneID AS TEL_ID, tipoOperadoraID AS OP_ID, profissaoID AS PROF_ID"
                       " FROM tb_ContatoAdicional WHERE pessoaID = :ID ORDER BY ID"),
        ID);
    for (int i = 1; i <= r.CountItem(); ++i) {
        const auto c = [&r, i](const char *campo) { return r.GetItemList(i, QString::fromLatin1(campo)); };
        AdicionarLinha(NxGridAdicionais);
        DefinirUltimaCelulaInteiro(NxGridAdicionais, 0, ImagemContato);
        DefinirUltimaCelulaTexto(NxGridAdicionais, 1, c("NOME"));
        DefinirUltimaCelulaTexto(NxGridAdicionais, 2, c("EMAIL"));
        DefinirUltimaCelulaTexto(NxGridAdicionais, 3, c("DD"));
        DefinirUltimaCelulaTexto(NxGridAdicionais, 4, c("TELEFONE"));
        DefinirUltimaCelulaInteiro(NxGridAdicionais, 5, c("PROF_ID").toInt());
        DefinirUltimaCelulaInteiro(NxGridAdicionais, 6, c("TEL_ID").toInt());
        DefinirUltimaCelulaInteiro(NxGridAdicionais, 7, c("OP_ID").toInt());
        DefinirUltimaCelulaTexto(NxGridAdicionais, 8, c("ID"));
    }
}

// ---- phones ----

void TFormCadGenPessoa::PreencherLinhaTelefone(TFormAdicionarTelefone &d, int linha)
{
    DefinirCelulaTexto(NxGridTelefone, 0, TextoSelecionado(d.CombDD), linha);
    DefinirCelulaTexto(NxGridTelefone, 1, d.EdtTelefone->text(), linha);
    DefinirCelulaTexto(NxGridTelefone, 2, TextoSelecionado(d.CombTipoTelefone), linha);
    DefinirCelulaTexto(NxGridTelefone, 3, TextoSelecionado(d.CombOperadora), linha);
    DefinirCelulaInteiro(NxGridTelefone, 4, IDSelecionado(d.CombTipoTelefone), linha);
    DefinirCelulaInteiro(NxGridTelefone, 5, IDSelecionado(d.CombOperadora), linha);
}

void TFormCadGenPessoa::BtnNovoTelefoneClick()
{
    TFormAdicionarTelefone d(this);
    d.Preparar();
    d.ItensOperadoraID = ColunaGrid(NxGridTelefone, 5);
    d.ItensTipoTelefoneID = ColunaGrid(NxGridTelefone, 4);
    if (ExecutarModal(d) == QDialog::Accepted)
        PreencherLinhaTelefone(d, AdicionarLinha(NxGridTelefone));
}

void TFormCadGenPessoa::BtnEditarTelefoneClick()
{
    if (!LinhaSelecionadaOuAviso(NxGridTelefone))
        return;
    const int linha = LinhaSelecionada(NxGridTelefone);
    TFormAdicionarTelefone d(this);
    d.Preparar();
    SelecionarTexto(d.CombDD, CelulaTexto(NxGridTelefone, 0, linha));
    d.EdtTelefone->setText(CelulaTexto(NxGridTelefone, 1, linha));
    SelecionarID(d.CombTipoTelefone, CelulaInteiro(NxGridTelefone, 4, linha));
    SelecionarID(d.CombOperadora, CelulaInteiro(NxGridTelefone, 5, linha));
    d.ItensOperadoraID = ColunaGrid(NxGridTelefone, 5);
    d.ItensTipoTelefoneID = ColunaGrid(NxGridTelefone, 4);
    if (ExecutarModal(d) == QDialog::Accepted)
        PreencherLinhaTelefone(d, linha);
}

void TFormCadGenPessoa::BtnDeletarOperadoraClick()
{
    if (!LinhaSelecionadaOuAviso(NxGridTelefone))
        return;
    const int linha = LinhaSelecionada(NxGridTelefone);
    if (ConfirmarExclusao(CelulaTexto(NxGridTelefone, 0, linha) + u' ' + CelulaTexto(NxGridTelefone, 1, linha)))
        NxGridTelefone->removeRow(linha);
}

// ---- additional contacts ----

void TFormCadGenPessoa::PreencherLinhaContato(TFormContatoAdicional &d, int linha)
{
    DefinirCelulaInteiro(NxGridAdicionais, 0, ImagemContato, linha);
    DefinirCelulaTexto(NxGridAdicionais, 1, d.EdtContatoNome->text(), linha);
    DefinirCelulaTexto(NxGridAdicionais, 2, d.EdtContatoEmail->text(), linha);
    DefinirCelulaTexto(NxGridAdicionais, 3, TextoSelecionado(d.CombContadoDD), linha);
    DefinirCelulaTexto(NxGridAdicionais, 4, d.EdtContatoTelefone->text(), linha);
    DefinirCelulaInteiro(NxGridAdicionais, 5, IDSelecionado(d.CombContatoProfissao), linha);
    DefinirCelulaInteiro(NxGridAdicionais, 6, IDSelecionado(d.CombContatoTipoTelefone), linha);
    DefinirCelulaInteiro(NxGridAdicionais, 7, IDSelecionado(d.CombContatoTipoOperadora), linha);
}

void TFormCadGenPessoa::BtnAdicionaAdicionalClick()
{
    TFormContatoAdicional d(this);
    d.Status = mNovo;
    d.Preparar();
    d.CarregarItens();
    const bool ok = ExecutarModal(d) == QDialog::Accepted;
    // The dialog may have added phone types.
    for (QComboBox *c : {CombTipoTelefoneConjuge, CombRespTipoTelefone})
        CarregarComboSelecionar(c, FontesCombo::TipoTelefone().Tabela, FontesCombo::TipoTelefone().Coluna,
                                ordDescricaoAsc, IDSelecionado(c));
    if (!ok)
        return;
    const int linha = AdicionarLinha(NxGridAdicionais);
    PreencherLinhaContato(d, linha);
    DefinirCelulaTexto(NxGridAdicionais, 8, GerarGUID(true), linha);
}

void TFormCadGenPessoa::BtnEditarAdicionalClick()
{
    if (!LinhaSelecionadaOuAviso(NxGridAdicionais))
        return;
    const int linha = LinhaSelecionada(NxGridAdicionais);
    TFormContatoAdicional d(this);
    d.Status = mEditar;
    d.Preparar();
    d.CarregarItens();
    d.EdtContatoNome->setText(CelulaTexto(NxGridAdicionais, 1, linha));
    d.EdtContatoTelefone->setText(CelulaTexto(NxGridAdicionais, 4, linha));
    d.EdtContatoEmail->setText(CelulaTexto(NxGridAdicionais, 2, linha));
    SelecionarTexto(d.CombContadoDD, CelulaTexto(NxGridAdicionais, 3, linha));
    SelecionarID(d.CombContatoProfissao, CelulaInteiro(NxGridAdicionais, 5, linha));
    SelecionarID(d.CombContatoTipoTelefone, CelulaInteiro(NxGridAdicionais, 6, linha));
    SelecionarID(d.CombContatoTipoOperadora, CelulaInteiro(NxGridAdicionais, 7, linha));
    // The guid (column 8) stays: budgets name the contact by it.
    if (ExecutarModal(d) == QDialog::Accepted)
        PreencherLinhaContato(d, linha);
}

void TFormCadGenPessoa::BtnRemoverAdicionalClick()
{
    if (!LinhaSelecionadaOuAviso(NxGridAdicionais))
        return;
    const int linha = LinhaSelecionada(NxGridAdicionais);
    if (ConfirmarExclusao(CelulaTexto(NxGridAdicionais, 1, linha)))
        NxGridAdicionais->removeRow(linha);
}

// ---- bank accounts ----

void TFormCadGenPessoa::ModoConta(bool editando)
{
    DefinirGridAlterado(NxGridListagemCB, editando);
    DefinirBotaoInclusao(BtnCBIncluir, QStringLiteral("Incluir Conta"), QStringLiteral("Salvar Conta"), editando);
    BtnCBCancelar->setVisible(editando);
    if (!editando)
        m_linhaContaEditada = -1;
}

void TFormCadGenPessoa::LimparContaBancaria()
{
    LimparSelecao(CombBanco);
    for (QLineEdit *e : {EdtAgencia, EdtConta, EdtTitular, EdtCPFCNPJ})
        e->clear();
    NxGridListagemCB->clearSelection();
    NxGridListagemCB->setCurrentItem(nullptr);
    CombBanco->setFocus();
}

void TFormCadGenPessoa::BtnCBEditarClick()
{
    if (!LinhaSelecionadaOuAviso(NxGridListagemCB))
        return;
    // The row being edited is kept: "Salvar Conta" writes that row whatever is selected then.
    m_linhaContaEditada = LinhaSelecionada(NxGridListagemCB);
    SelecionarID(CombBanco, CelulaInteiro(NxGridListagemCB, 1, m_linhaContaEditada));
    EdtAgencia->setText(CelulaTexto(NxGridListagemCB, 3, m_linhaContaEditada));
    EdtConta->setText(CelulaTexto(NxGridListagemCB, 4, m_linhaContaEditada));
    EdtTitular->setText(CelulaTexto(NxGridListagemCB, 5, m_linhaContaEditada));
    EdtCPFCNPJ->setText(CelulaTexto(NxGridListagemCB, 6, m_linhaContaEditada));
    const int linha = m_linhaContaEditada;
    ModoConta(true);
    m_linhaContaEditada = linha;
}

void TFormCadGenPessoa::BtnCBIncluirClick()
{
    // A blank bank entry is no bank: its -1 would be stored and the row lost on reload.
    if (IDSelecionado(CombBanco) < 0)
        return MsgInformacaoEmBranco(QStringLiteral("um banco"));
    if (EditVazio(EdtAgencia))
        return MsgInformacaoEmBranco(QStringLiteral("o número da agência"));
    if (EditVazio(EdtConta))
        return MsgInformacaoEmBranco(QStringLiteral("o número da conta"));
    if (EditVazio(EdtTitular))
        return MsgInformacaoEmBranco(QStringLiteral("o nome do titular da conta"));
    if (!EditVazio(EdtCPFCNPJ)) {
        // Letters count with the digits: the alphanumeric CNPJ.
        const QString doc = TextoSemLiterais(EdtCPFCNPJ);
        if (doc.size() == 11 && !ValidarCPF(doc))
            return MsgDocumentoInvalido(QStringLiteral("CPF"));
        if (doc.size() == 14 && !ValidarCNPJ(doc))
            return MsgDocumentoInvalido(QStringLiteral("CNPJ"));
        if (doc.size() != 11 && doc.size() != 14)
            return MsgDocumentoInvalido(QStringLiteral("CPF ou CNPJ"));
    }
    const bool editando = GridAlterado(NxGridListagemCB) && m_linhaContaEditada >= 0
        && m_linhaContaEditada < NxGridListagemCB->rowCount();
    const int linha = editando ? m_linhaContaEditada : AdicionarLinha(NxGridListagemCB);
    DefinirCelulaInteiro(NxGridListagemCB, 1, IDSelecionado(CombBanco), linha);
    DefinirCelulaTexto(NxGridListagemCB, 2, TextoSelecionado(CombBanco), linha);
    DefinirCelulaTexto(NxGridListagemCB, 3, EdtAgencia->text(), linha);
    DefinirCelulaTexto(NxGridListagemCB, 4, EdtConta->text(), linha);
    DefinirCelulaTexto(NxGridListagemCB, 5, EdtTitular->text(), linha);
    DefinirCelulaTexto(NxGridListagemCB, 6, FormatarCPFCNPJ(EdtCPFCNPJ->text()), linha);
    LimparContaBancaria();
    ModoConta(false);
}

void TFormCadGenPessoa::BtnCBCancelarClick()
{
    ModoConta(false);
    LimparContaBancaria();
}

void TFormCadGenPessoa::BtnCBDeletarClick()
{
    if (!LinhaSelecionadaOuAviso(NxGridListagemCB))
        return;
    if (GridAlterado(NxGridListagemCB))
        return MsgModoEdicao();
    const int linha = LinhaSelecionada(NxGridListagemCB);
    if (ConfirmarExclusao(CelulaTexto(NxGridListagemCB, 2, linha)))
        NxGridListagemCB->removeRow(linha);
}

void TFormCadGenPessoa::EdtCPFCNPJExit()
{
    if (m_config.CadTipoForm != caFuncionario)
        FormatarCPFCNPJEdit(EdtCPFCNPJ);
}

// ---- scanned documents ----

QString TFormCadGenPessoa::FiltroDocumentos()
{
    return QStringLiteral(
        "Arquivos Imagens (*.png;*.jpeg;*.jpg;*.bmp)|*.png;*.jpeg;*.jpg;*.bmp|Imagem JPEG / JPG (*.jpeg;*.jpg)|*.jpeg;"
        "*.jpg|Imagem PNG (*.png)|*.png|Imagem BMP (*.bmp)|*.bmp|Arquivo PDF (*.pdf)|*.pdf|Arquivo ZIP (*.zip)|*.zip|"
        "Arquivo 7ZIP (*.7zip)|*.7zip|Arquivo Word (*.doc;*.docx)|*.doc;*.docx|Arquivo RTF (*.rtf)|*.rtf");
}

void TFormCadGenPessoa::ModoDocumento(bool editando)
{
    DefinirGridAlterado(NxGridDocDigitalizados, editando);
    DefinirBotaoInclusao(BtnIncluirDoc, QStringLiteral("Incluir Arquivo"), QStringLiteral("Salvar Arquivo"), editando);
    BtnCancelarDoc->setVisible(editando);
    // The file of a row cannot be exchanged, only its description.
    EdtDocArquivo->setEnabled(!editando);
    BtnSelDoc->setEnabled(!editando);
    if (!editando)
        m_linhaDocEditada = -1;
}

void TFormCadGenPessoa::LimparDocDigitalizado()
{
    EdtDocArquivo->clear();
    EdtDocDescricao->clear();
    NxGridDocDigitalizados->clearSelection();
    NxGridDocDigitalizados->setCurrentItem(nullptr);
    EdtDocArquivo->setFocus();
}

void TFormCadGenPessoa::BtnSelDocClick()
{
    QString arquivo;
    if (Dialogos().AbrirArquivo(this, QStringLiteral("Selecionar Arquivo"), FiltroDocumentos(), arquivo))
        EdtDocArquivo->setText(arquivo);
}

void TFormCadGenPessoa::BtnIncluirDocClick()
{
    if (EditVazio(EdtDocArquivo))
        return MsgInformacaoEmBranco(QStringLiteral("um arquivo"));
    if (EditVazio(EdtDocDescricao))
        return MsgInformacaoEmBranco(QStringLiteral("uma descrição do arquivo"));
    const bool editando = GridAlterado(NxGridDocDigitalizados) && m_linhaDocEditada >= 0
        && m_linhaDocEditada < NxGridDocDigitalizados->rowCount();
    if (editando) {
        DefinirCelulaTexto(NxGridDocDigitalizados, 2, EdtDocDescricao->text(), m_linhaDocEditada);
    } else {
        // The chosen file is copied in under a generated name; only that name is kept.
        const QString origem = EdtDocArquivo->text();
        QString nome;
        if (CopiarAnexo(origem, QString::fromLatin1(PrefixoDocDigital), dsDocDigitalizado, nome)) {
            AdicionarLinha(NxGridDocDigitalizados);
            DefinirUltimaCelulaInteiro(NxGridDocDigitalizados, 0, IndiceIconeArquivo(origem));
            DefinirUltimaCelulaTexto(NxGridDocDigitalizados, 1, QFileInfo(origem).fileName());
            DefinirUltimaCelulaTexto(NxGridDocDigitalizados, 2, EdtDocDescricao->text());
            DefinirUltimaCelulaTexto(NxGridDocDigitalizados, 3, nome);
        } else {
            MsgErroInclusaoDoc(UltimaFalha());
        }
    }
    ModoDocumento(false);
    LimparDocDigitalizado();
}

void TFormCadGenPessoa::BtnEditarDocClick()
{
    if (!LinhaSelecionadaOuAviso(NxGridDocDigitalizados))
        return;
    const int linha = LinhaSelecionada(NxGridDocDigitalizados);
    EdtDocArquivo->setText(CelulaTexto(NxGridDocDigitalizados, 1, linha));
    EdtDocDescricao->setText(CelulaTexto(NxGridDocDigitalizados, 2, linha));
    ModoDocumento(true);
    m_linhaDocEditada = linha;
}

void TFormCadGenPessoa::BtnCancelarDocClick()
{
    ModoDocumento(false);
    LimparDocDigitalizado();
}

void TFormCadGenPessoa::BtnDeletarDocClick()
{
    if (!LinhaSelecionadaOuAviso(NxGridDocDigitalizados))
        return;
    if (GridAlterado(NxGridDocDigitalizados))
        return MsgModoEdicao();
    const int linha = LinhaSelecionada(NxGridDocDigitalizados);
    // The stored file stays in the folder.
    if (ConfirmarExclusao(CelulaTexto(NxGridDocDigitalizados, 1, linha)))
        NxGridDocDigitalizados->removeRow(linha);
}

void TFormCadGenPessoa::NxGridDocDigitalizadosCellDblClick()
{
    const int linha = LinhaSelecionada(NxGridDocDigitalizados);
    if (linha < 0)
        return;
    const QString arquivo = ArquivoDocumento(CelulaTexto(NxGridDocDigitalizados, 3, linha));
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile()) {
        AbrirArquivo(arquivo);
        return;
    }
    TKVMsgBox::Msg(QStringLiteral("Arquivo não existe"),
                   QStringLiteral("O arquivo \"#1\" não existe mais no diretório das imagens digitalizadas. Verifique "
                                  "se o diretório do caminho não foi modificado."),
                   msgAtencao, {CelulaTexto(NxGridDocDigitalizados, 1, linha)});
}
