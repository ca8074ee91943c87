/*
 * Keeps a person's child rows in the lists of FSatelites and lets four grids mirror them. A grid
 * is always redrawn whole from its list, so a grid row number is also the list index, and the
 * handlers rely on that. Phones and contacts are edited in modal dialogs; bank accounts and
 * documents are edited in fields on their own tab, where an edit mode remembers the row being
 * changed. A handler picks the row, changes the list, redraws the grid and then calls
 * MarcarAlterado.
 */
#include "core/dtmPrincipal.h"
#include "core/uAbrirArquivo.h"
#include "core/uConfigSys.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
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

// The child-row tabs of the person form: phones, additional contacts, bank accounts and
// scanned documents. The rows are the form's objects (FSatelites); each handler changes them
// and shows its grid again; the save writes them back.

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
    // Only an explicit yes returns true; any other answer leaves the row alone. The text in
    // registro takes the place of #1.
    return TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                          QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao, {registro})
        == msgRSim;
}

void MsgModoEdicao()
{
    TKVMsgBox::Msg(QStringLiteral("Deletar registro"), QStringLiteral("Você está em modo de edição."), msgAtencao);
}

// The user sees the fixed sentence about the inclusion, and causa carries the reason of the failed
// copy along with it.
void MsgErroInclusaoDoc(const QString &causa)
{
    MsgFalha(lcRegistries(), QStringLiteral("Documentos Digitalizados"),
             QStringLiteral("Ocorreu um erro no processo de inclusão do arquivo."), causa);
}

// A stored document's file in the documents folder; empty when the stored name is no plain
// file name (a name from the database is never trusted as a path).
QString ArquivoDocumento(const QString &nomeAcesso)
{
    // "." and ".." hold no slash, so they need tests of their own; both would name a folder, not a
    // file.
    if (nomeAcesso.isEmpty() || nomeAcesso.contains(QLatin1Char('/')) || nomeAcesso.contains(QLatin1Char('\\'))
        || nomeAcesso == QLatin1String(".") || nomeAcesso == QLatin1String(".."))
        return QString();
    // With the name "a.pdf" the result is the documents folder followed by "a.pdf". Callers must
    // test for the empty result before they touch the disk.
    return ComSeparador(ConfigSys().DiretorioDocDigitalizado) + nomeAcesso;
}

// The values are given by position, so their order has to follow the members of TTelefoneItem.
// Type and operator are taken both as id and as text: the ids go back to the combos on an edit,
// the texts are what the grid shows.
TTelefoneItem TelefoneDoDialogo(const TFormAdicionarTelefone &d)
{
    return {TextoSelecionado(d.CombDD),           d.EdtTelefone->text(),          IDSelecionado(d.CombTipoTelefone),
            TextoSelecionado(d.CombTipoTelefone), IDSelecionado(d.CombOperadora), TextoSelecionado(d.CombOperadora)};
}

// The dialog's fields over a contact; its guid stays (budgets name the contact by it).
void ContatoDoDialogo(const TFormContatoAdicional &d, TContatoAdicionalItem &c)
{
    c.Nome = d.EdtContatoNome->text();
    c.Email = d.EdtContatoEmail->text();
    c.DD = TextoSelecionado(d.CombContadoDD);
    c.Telefone = d.EdtContatoTelefone->text();
    c.ProfissaoID = IDSelecionado(d.CombContatoProfissao);
    c.TipoTelefoneID = IDSelecionado(d.CombContatoTipoTelefone);
    c.TipoOperadoraID = IDSelecionado(d.CombContatoTipoOperadora);
}

// Replaces a row by a changed copy; true when anything changed.
template<class T> bool Substituir(QList<T> &lista, int linha, const T &novo)
{
    // Needs a valid index and an equality operator on T. An equal copy leaves the list as it is
    // and gives false, which lets callers skip MarcarAlterado when the user confirmed without
    // changing a value.
    if (lista.at(linha) == novo)
        return false;
    lista[linha] = novo;
    return true;
}

// One grid row per item, each filled into the grid's last row.
template<class T, class F> void MostrarLinhas(QTableWidget *grid, const QList<T> &itens, F preencher)
{
    // Starting from zero rows drops the grid's selection too, so a handler that wants its row
    // still selected must select it again afterwards.
    grid->setRowCount(0);
    for (const T &item : itens) {
        // The row has to exist before preencher runs, because the fillers write into the last row
        // and take no row number.
        AdicionarLinha(grid);
        preencher(item);
    }
}

// One button serves both for adding and for saving an edit; its caption and icon are what tell the
// user which of the two a click will do.
void DefinirBotaoInclusao(QPushButton *b, const QString &incluir, const QString &salvar, bool editando)
{
    b->setText(editando ? salvar : incluir);
    b->setIcon(dtmPrincipal().ImgLista24.icon(editando ? ImagemSalvar : ImagemIncluir));
}

} // namespace

// Gives the selected row, or -1 after telling the user that none is selected. Callers just return
// on a negative value, since the message has already been shown.
int TFormCadGenPessoa::LinhaSelecionadaOuAviso(const QTableWidget *grid)
{
    if (TemSelecao(grid))
        return LinhaSelecionada(grid);
    MsgSemSelecao();
    return -1;
}

// Collects the ids of one lookup table that the unsaved child rows still refer to, so its form can
// refuse to delete them. The table is recognised by the address of its source object, so each
// FontesCombo function must hand out the same object on every call. A source without child rows,
// such as Nacionalidade, gives an empty list.
QStringList TFormCadGenPessoa::IDsEmUso(const TFonteCombo &fonte) const
{
    QList<int> ids;
    if (&fonte == &FontesCombo::Operadora()) {
        for (const TTelefoneItem &t : FSatelites.Telefones)
            ids << t.TipoOperadoraID;
        for (const TContatoAdicionalItem &c : FSatelites.Contatos)
            ids << c.TipoOperadoraID;
    } else if (&fonte == &FontesCombo::TipoTelefone()) {
        for (const TTelefoneItem &t : FSatelites.Telefones)
            ids << t.TipoTelefoneID;
        for (const TContatoAdicionalItem &c : FSatelites.Contatos)
            ids << c.TipoTelefoneID;
    } else if (&fonte == &FontesCombo::Profissao()) {
        for (const TContatoAdicionalItem &c : FSatelites.Contatos)
            ids << c.ProfissaoID;
    } else if (&fonte == &FontesCombo::Banco()) {
        for (const TContaBancariaItem &c : FSatelites.Contas)
            ids << c.BancoID;
    }
    QStringList r;
    // Ids of zero or below mean no choice and are left out, and repeats are dropped: 3, 3, -1, 7
    // becomes "3", "7".
    for (int id : std::as_const(ids))
        if (id > 0 && !r.contains(QString::number(id)))
            r << QString::number(id);
    return r;
}

// ---- the grids show the child rows ----

void TFormCadGenPessoa::MostrarSatelites()
{
    // Needed whenever FSatelites is replaced as a whole, as on loading a person or starting a new
    // one. A handler that changes one list calls just that list's method.
    MostrarTelefones();
    MostrarContatos();
    MostrarContasBancarias();
    MostrarDocumentos();
}

void TFormCadGenPessoa::MostrarTelefones()
{
    // Held until the method returns, so m_carregando covers the whole fill and not just the first
    // rows.
    TPreenchendoForm preenchendo(m_carregando);
    MostrarLinhas(NxGridTelefone, FSatelites.Telefones, [this](const TTelefoneItem &t) {
        DefinirUltimaCelulaTexto(NxGridTelefone, ColTelDD, t.DD);
        DefinirUltimaCelulaTexto(NxGridTelefone, ColTelTelefone, t.Telefone);
        DefinirUltimaCelulaTexto(NxGridTelefone, ColTelTipo, t.TipoTelefone);
        DefinirUltimaCelulaTexto(NxGridTelefone, ColTelOperadora, t.Operadora);
        DefinirUltimaCelulaInteiro(NxGridTelefone, ColTelTipoID, t.TipoTelefoneID);
        DefinirUltimaCelulaInteiro(NxGridTelefone, ColTelOperadoraID, t.TipoOperadoraID);
    });
}

void TFormCadGenPessoa::MostrarContatos()
{
    TPreenchendoForm preenchendo(m_carregando);
    MostrarLinhas(NxGridAdicionais, FSatelites.Contatos, [this](const TContatoAdicionalItem &c) {
        // The same image for each contact; it does not depend on the row's data.
        DefinirUltimaCelulaInteiro(NxGridAdicionais, ColConImagem, ImagemContato);
        DefinirUltimaCelulaTexto(NxGridAdicionais, ColConNome, c.Nome);
        DefinirUltimaCelulaTexto(NxGridAdicionais, ColConEmail, c.Email);
        DefinirUltimaCelulaTexto(NxGridAdicionais, ColConDD, c.DD);
        DefinirUltimaCelulaTexto(NxGridAdicionais, ColConTelefone, c.Telefone);
        DefinirUltimaCelulaInteiro(NxGridAdicionais, ColConProfissaoID, c.ProfissaoID);
        DefinirUltimaCelulaInteiro(NxGridAdicionais, ColConTipoTelefoneID, c.TipoTelefoneID);
        DefinirUltimaCelulaInteiro(NxGridAdicionais, ColConOperadoraID, c.TipoOperadoraID);
        // The guid goes to the grid as well, but editing takes it from the list item, not from
        // this cell.
        DefinirUltimaCelulaTexto(NxGridAdicionais, ColConGuid, c.Guid);
    });
}

void TFormCadGenPessoa::MostrarContasBancarias()
{
    TPreenchendoForm preenchendo(m_carregando);
    MostrarLinhas(NxGridListagemCB, FSatelites.Contas, [this](const TContaBancariaItem &c) {
        DefinirUltimaCelulaInteiro(NxGridListagemCB, ColCBBancoID, c.BancoID);
        DefinirUltimaCelulaTexto(NxGridListagemCB, ColCBBanco, c.Banco);
        DefinirUltimaCelulaTexto(NxGridListagemCB, ColCBAgencia, c.Agencia);
        DefinirUltimaCelulaTexto(NxGridListagemCB, ColCBConta, c.Conta);
        DefinirUltimaCelulaTexto(NxGridListagemCB, ColCBTitular, c.Titular);
        DefinirUltimaCelulaTexto(NxGridListagemCB, ColCBCPFCNPJ, c.CPFCNPJ);
    });
}

void TFormCadGenPessoa::MostrarDocumentos()
{
    TPreenchendoForm preenchendo(m_carregando);
    MostrarLinhas(NxGridDocDigitalizados, FSatelites.Documentos, [this](const TDocumentoItem &d) {
        // The file's icon while its copy is still in the folder.
        const QString arquivo = ArquivoDocumento(d.ArquivoAcesso);
        // Index 0 stands in when the stored name is refused or the copy is gone. The icon is
        // chosen by the original file name, while the existence test uses the stored copy.
        DefinirUltimaCelulaInteiro(
            NxGridDocDigitalizados, ColDocImagem,
            !arquivo.isEmpty() && QFileInfo::exists(arquivo) ? IndiceIconeArquivo(d.ArquivoOrigem) : 0);
        DefinirUltimaCelulaTexto(NxGridDocDigitalizados, ColDocArquivo, d.ArquivoOrigem);
        DefinirUltimaCelulaTexto(NxGridDocDigitalizados, ColDocDescricao, d.Descricao);
        DefinirUltimaCelulaTexto(NxGridDocDigitalizados, ColDocAcesso, d.ArquivoAcesso);
    });
}

// ---- phones ----

void TFormCadGenPessoa::BtnNovoTelefoneClick()
{
    TFormAdicionarTelefone d(this);
    d.Preparar();
    // The dialog gets the ids in use before it opens, so that its own lookup forms know which rows
    // the unsaved phones and contacts need.
    d.ItensOperadoraID = IDsEmUso(FontesCombo::Operadora());
    d.ItensTipoTelefoneID = IDsEmUso(FontesCombo::TipoTelefone());
    if (ExecutarModal(d) != QDialog::Accepted)
        return;
    // The list changes only after the dialog was accepted; a cancel leaves list, grid and state
    // untouched.
    FSatelites.Telefones.append(TelefoneDoDialogo(d));
    MostrarTelefones();
    MarcarAlterado();
}

void TFormCadGenPessoa::BtnEditarTelefoneClick()
{
    const int linha = LinhaSelecionadaOuAviso(NxGridTelefone);
    if (linha < 0)
        return;
    // A reference into the list, good for filling the dialog. It must not be used after
    // Substituir, since writing to the list may move its items.
    const TTelefoneItem &t = FSatelites.Telefones.at(linha);
    TFormAdicionarTelefone d(this);
    d.Preparar();
    // The area code is found again by its text because the item keeps no id for it; type and
    // operator are found by id.
    SelecionarTexto(d.CombDD, t.DD);
    d.EdtTelefone->setText(t.Telefone);
    SelecionarID(d.CombTipoTelefone, t.TipoTelefoneID);
    SelecionarID(d.CombOperadora, t.TipoOperadoraID);
    d.ItensOperadoraID = IDsEmUso(FontesCombo::Operadora());
    d.ItensTipoTelefoneID = IDsEmUso(FontesCombo::TipoTelefone());
    if (ExecutarModal(d) != QDialog::Accepted || !Substituir(FSatelites.Telefones, linha, TelefoneDoDialogo(d)))
        return;
    MostrarTelefones();
    // Redrawing cleared the selection. The edit keeps the row's position, so the same number
    // selects the same phone.
    NxGridTelefone->selectRow(linha);
    MarcarAlterado();
}

void TFormCadGenPessoa::BtnDeletarOperadoraClick()
{
    const int linha = LinhaSelecionadaOuAviso(NxGridTelefone);
    if (linha < 0)
        return;
    const TTelefoneItem &t = FSatelites.Telefones.at(linha);
    // The message names the phone as area code, blank and number. It is built here because t
    // refers to the item that removeAt is about to destroy.
    if (!ConfirmarExclusao(t.DD + u' ' + t.Telefone))
        return;
    FSatelites.Telefones.removeAt(linha);
    MostrarTelefones();
    MarcarAlterado();
}

// ---- additional contacts ----

void TFormCadGenPessoa::PrepararContato(TFormContatoAdicional &d) const
{
    // Common to adding and editing. It must run before the contact's values are selected, because
    // a combo can only select an entry that it already holds.
    d.Preparar();
    d.CarregarItens();
    d.ItensProfissaoID = IDsEmUso(FontesCombo::Profissao());
    d.ItensTipoTelefoneID = IDsEmUso(FontesCombo::TipoTelefone());
    d.ItensOperadoraID = IDsEmUso(FontesCombo::Operadora());
}

void TFormCadGenPessoa::BtnAdicionaAdicionalClick()
{
    TFormContatoAdicional d(this);
    d.Status = mNovo;
    PrepararContato(d);
    // The answer is stored instead of tested at once, so that the combos below are reloaded after
    // a cancel as well.
    const bool ok = ExecutarModal(d) == QDialog::Accepted;
    // The dialog may have added phone types.
    for (QComboBox *c : {CombTipoTelefoneConjuge, CombRespTipoTelefone})
        CarregarComboSelecionar(c, FontesCombo::TipoTelefone().Tabela, FontesCombo::TipoTelefone().Coluna,
                                ordDescricaoAsc, IDSelecionado(c));
    if (!ok)
        return;
    TContatoAdicionalItem c;
    ContatoDoDialogo(d, c);
    // The guid is made once, when the contact is created. ContatoDoDialogo does not touch it, so
    // later edits keep it.
    c.Guid = GerarGUID(true);
    FSatelites.Contatos.append(c);
    MostrarContatos();
    MarcarAlterado();
}

void TFormCadGenPessoa::BtnEditarAdicionalClick()
{
    const int linha = LinhaSelecionadaOuAviso(NxGridAdicionais);
    if (linha < 0)
        return;
    // A full copy, not a reference: the dialog's values are laid over it, the guid stays in it,
    // and Substituir can still compare it with the untouched original.
    TContatoAdicionalItem c = FSatelites.Contatos.at(linha);
    TFormContatoAdicional d(this);
    d.Status = mEditar;
    PrepararContato(d);
    d.EdtContatoNome->setText(c.Nome);
    d.EdtContatoTelefone->setText(c.Telefone);
    d.EdtContatoEmail->setText(c.Email);
    SelecionarTexto(d.CombContadoDD, c.DD);
    SelecionarID(d.CombContatoProfissao, c.ProfissaoID);
    SelecionarID(d.CombContatoTipoTelefone, c.TipoTelefoneID);
    SelecionarID(d.CombContatoTipoOperadora, c.TipoOperadoraID);
    if (ExecutarModal(d) != QDialog::Accepted)
        return;
    ContatoDoDialogo(d, c);
    if (!Substituir(FSatelites.Contatos, linha, c))
        return;
    MostrarContatos();
    NxGridAdicionais->selectRow(linha);
    MarcarAlterado();
}

void TFormCadGenPessoa::BtnRemoverAdicionalClick()
{
    const int linha = LinhaSelecionadaOuAviso(NxGridAdicionais);
    // The row test comes first, so the list is never read with -1.
    if (linha < 0 || !ConfirmarExclusao(FSatelites.Contatos.at(linha).Nome))
        return;
    FSatelites.Contatos.removeAt(linha);
    MostrarContatos();
    MarcarAlterado();
}

// ---- bank accounts ----

void TFormCadGenPessoa::ModoConta(bool editando)
{
    // The flag on the grid and m_linhaContaEditada together describe the edit mode. Leaving the
    // mode resets both; entering it only sets the flag, so the caller must supply the row.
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
    // Both the selection and the current cell are dropped, since in Qt they are separate things
    // and clearing one leaves the other.
    NxGridListagemCB->clearSelection();
    NxGridListagemCB->setCurrentItem(nullptr);
    CombBanco->setFocus();
}

void TFormCadGenPessoa::BtnCBEditarClick()
{
    const int linha = LinhaSelecionadaOuAviso(NxGridListagemCB);
    if (linha < 0)
        return;
    const TContaBancariaItem &c = FSatelites.Contas.at(linha);
    // The bank is chosen by id and not by the name kept in the row.
    SelecionarID(CombBanco, c.BancoID);
    EdtAgencia->setText(c.Agencia);
    EdtConta->setText(c.Conta);
    EdtTitular->setText(c.Titular);
    EdtCPFCNPJ->setText(c.CPFCNPJ);
    ModoConta(true);
    // The row being edited is kept: "Salvar Conta" writes that row whatever is selected then.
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
    // The holder's document is optional, so the checks run only when something was typed.
    if (!EditVazio(EdtCPFCNPJ)) {
        // Letters count with the digits: the alphanumeric CNPJ.
        const QString doc = TextoSemLiterais(EdtCPFCNPJ);
        // The length picks the check: "123.456.789-09" leaves 11 characters and is tested as a
        // CPF, "12.345.678/0001-95" leaves 14 and is tested as a CNPJ. A length of 12 passes both
        // of these tests and is refused by the last one.
        if (doc.size() == 11 && !ValidarCPF(doc))
            return MsgDocumentoInvalido(QStringLiteral("CPF"));
        if (doc.size() == 14 && !ValidarCNPJ(doc))
            return MsgDocumentoInvalido(QStringLiteral("CNPJ"));
        if (doc.size() != 11 && doc.size() != 14)
            return MsgDocumentoInvalido(QStringLiteral("CPF ou CNPJ"));
    }
    // The document is stored formatted, whatever form was typed. An edited row is therefore
    // compared with text in the same form.
    const TContaBancariaItem conta {IDSelecionado(CombBanco), TextoSelecionado(CombBanco),
                                    EdtAgencia->text(),       EdtConta->text(),
                                    EdtTitular->text(),       FormatarCPFCNPJ(EdtCPFCNPJ->text())};
    // Both the grid's flag and an index inside the list are required. If either is missing the
    // account is appended, so no row is overwritten by a stale index.
    const bool editando
        = GridAlterado(NxGridListagemCB) && m_linhaContaEditada >= 0 && m_linhaContaEditada < FSatelites.Contas.size();
    bool mudou = true;
    if (editando)
        mudou = Substituir(FSatelites.Contas, m_linhaContaEditada, conta);
    else
        FSatelites.Contas.append(conta);
    MostrarContasBancarias();
    if (mudou)
        MarcarAlterado();
    // The editors are emptied and the edit mode is left after an unchanged save too, so the next
    // click adds a new account.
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
    const int linha = LinhaSelecionadaOuAviso(NxGridListagemCB);
    if (linha < 0)
        return;
    // Removing a row moves the ones after it. With row 2 in edit, deleting row 0 would leave
    // m_linhaContaEditada naming a different account, so deletion waits until the edit ends.
    if (GridAlterado(NxGridListagemCB))
        return MsgModoEdicao();
    if (!ConfirmarExclusao(FSatelites.Contas.at(linha).Banco))
        return;
    FSatelites.Contas.removeAt(linha);
    MostrarContasBancarias();
    MarcarAlterado();
}

void TFormCadGenPessoa::EdtCPFCNPJExit()
{
    // In the employee form the text stays as typed on leaving the field; it is formatted only when
    // BtnCBIncluirClick builds the account.
    if (m_config.CadTipoForm != caFuncionario)
        FormatarCPFCNPJEdit(EdtCPFCNPJ);
}

// ---- scanned documents ----

QString TFormCadGenPessoa::FiltroDocumentos()
{
    // Label and patterns alternate, parted by "|", with ";" between the patterns of one entry. A
    // new type has to add both halves or the pairs after it shift.
    return QStringLiteral(
        "Arquivos Imagens (*.png;*.jpeg;*.jpg;*.bmp)|*.png;*.jpeg;*.jpg;*.bmp|Imagem JPEG / JPG (*.jpeg;*.jpg)|*.jpeg;"
        "*.jpg|Imagem PNG (*.png)|*.png|Imagem BMP (*.bmp)|*.bmp|Arquivo PDF (*.pdf)|*.pdf|Arquivo ZIP (*.zip)|*.zip|"
        "Arquivo 7ZIP (*.7zip)|*.7zip|Arquivo Word (*.doc;*.docx)|*.doc;*.docx|Arquivo RTF (*.rtf)|*.rtf");
}

void TFormCadGenPessoa::ModoDocumento(bool editando)
{
    // Works like ModoConta: the flag goes on the grid, the caller sets m_linhaDocEditada after
    // entering, and leaving resets it to -1.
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
    // A cancelled dialog leaves the file chosen before in the editor.
    if (Dialogos().AbrirArquivo(this, QStringLiteral("Selecionar Arquivo"), FiltroDocumentos(), arquivo))
        EdtDocArquivo->setText(arquivo);
}

void TFormCadGenPessoa::BtnIncluirDocClick()
{
    // This holds in edit mode too, since BtnEditarDocClick puts the row's original name into the
    // locked editor.
    if (EditVazio(EdtDocArquivo))
        return MsgInformacaoEmBranco(QStringLiteral("um arquivo"));
    if (EditVazio(EdtDocDescricao))
        return MsgInformacaoEmBranco(QStringLiteral("uma descrição do arquivo"));
    const bool editando = GridAlterado(NxGridDocDigitalizados) && m_linhaDocEditada >= 0
        && m_linhaDocEditada < FSatelites.Documentos.size();
    if (editando) {
        // Only the description is replaced. The original and the stored name come from the
        // existing item, so the row keeps pointing at the same copy.
        TDocumentoItem d = FSatelites.Documentos.at(m_linhaDocEditada);
        d.Descricao = EdtDocDescricao->text();
        if (Substituir(FSatelites.Documentos, m_linhaDocEditada, d)) {
            MostrarDocumentos();
            MarcarAlterado();
        }
    } else {
        // The chosen file is copied in under a generated name; only that name is kept.
        const QString origem = EdtDocArquivo->text();
        QString nome;
        // The copy is made now, not when the person is saved. The row is added only if it
        // succeeds, and nome then holds the generated name.
        if (CopiarAnexo(origem, QString::fromLatin1(PrefixoDocDigital), dsDocDigitalizado, nome)) {
            // Only the last part of the chosen path is kept for display: "C:/docs/rg.png" is
            // listed as "rg.png".
            FSatelites.Documentos.append({QFileInfo(origem).fileName(), EdtDocDescricao->text(), nome});
            MostrarDocumentos();
            MarcarAlterado();
        } else {
            MsgErroInclusaoDoc(UltimaFalha());
        }
    }
    // Must come before the clearing. It enables EdtDocArquivo again, and Qt ignores setFocus on a
    // disabled widget.
    ModoDocumento(false);
    LimparDocDigitalizado();
}

void TFormCadGenPessoa::BtnEditarDocClick()
{
    const int linha = LinhaSelecionadaOuAviso(NxGridDocDigitalizados);
    if (linha < 0)
        return;
    const TDocumentoItem &d = FSatelites.Documentos.at(linha);
    EdtDocArquivo->setText(d.ArquivoOrigem);
    EdtDocDescricao->setText(d.Descricao);
    ModoDocumento(true);
    m_linhaDocEditada = linha;
}

void TFormCadGenPessoa::BtnCancelarDocClick()
{
    // Same order as after a save: the file editor has to be enabled before it can take the focus.
    ModoDocumento(false);
    LimparDocDigitalizado();
}

void TFormCadGenPessoa::BtnDeletarDocClick()
{
    const int linha = LinhaSelecionadaOuAviso(NxGridDocDigitalizados);
    if (linha < 0)
        return;
    // As with the accounts, a removal would shift the rows under m_linhaDocEditada.
    if (GridAlterado(NxGridDocDigitalizados))
        return MsgModoEdicao();
    // The stored file stays in the folder.
    if (!ConfirmarExclusao(FSatelites.Documentos.at(linha).ArquivoOrigem))
        return;
    FSatelites.Documentos.removeAt(linha);
    MostrarDocumentos();
    MarcarAlterado();
}

void TFormCadGenPessoa::NxGridDocDigitalizadosCellDblClick()
{
    // Opens the file and changes nothing, so it does not ask whether the edit button is enabled.
    // Without a selected row it does nothing and shows no warning.
    const int linha = LinhaSelecionada(NxGridDocDigitalizados);
    if (linha < 0 || linha >= FSatelites.Documentos.size())
        return;
    const TDocumentoItem &d = FSatelites.Documentos.at(linha);
    const QString arquivo = ArquivoDocumento(d.ArquivoAcesso);
    // A folder with the stored name does not count, hence isFile. A refused name ends in the same
    // message as a missing file, and the message shows the original name, the one the user knows.
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile()) {
        AbrirArquivo(arquivo);
        return;
    }
    TKVMsgBox::Msg(QStringLiteral("Arquivo não existe"),
                   QStringLiteral("O arquivo \"#1\" não existe mais no diretório das imagens digitalizadas. Verifique "
                                  "se o diretório do caminho não foi modificado."),
                   msgAtencao, {d.ArquivoOrigem});
}
