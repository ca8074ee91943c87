// Assembly photos and project drawings of the budget editor: files copied into the system's
// folders under generated names, listed in their grids and kept with the budget.
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/frmVisualizadorFotos.h"
#include "budgets/forms/uGradeEditavel.h"
#include "core/dtmPrincipal.h"
#include "core/uConfigSys.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uImagemReduzida.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "platform/ImageList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Orçamento");
const QString TituloInclusao = QStringLiteral("Documentos Digitalizados");
const QString FalhaInclusao = QStringLiteral("Ocorreu um erro no processo de inclusão do arquivo.");
// Largest size of a photo thumbnail. The same constant reduces the image, sets the grid's icon
// size and gives the row height, so changing it here keeps the three in step.
const QSize TamanhoMiniatura(128, 96);

// The values are column positions: they must follow the order of the lists given to DefinirColunas
// in MontarFotos and MontarDesenhos. A column inserted in only one of the two places shifts every
// cell access after it.
enum { ColImgFoto, ColDescFoto, ColArquivoFoto, ColSelFoto };
enum { ColImagem, ColNomeArquivo, ColDescricaoDoc, ColArquivoAcesso };

// Pairs of label and patterns separated by bars; several patterns of one pair are separated by
// semicolons. FiltroDesenhos is built from this constant, so it has to stay defined above it:
// constants of one source file are initialized in the order they are written.
const QString FiltroImagens
    = QStringLiteral("Arquivos Imagens (*.png;*.jpeg;*.jpg;*.bmp)|*.png;*.jpeg;*.jpg;*.bmp|Imagem JPEG / JPG "
                     "(*.jpeg;*.jpg)|*.jpeg;*.jpg|"
                     "Imagem PNG (*.png)|*.png|Imagem BMP (*.bmp)|*.bmp");

// Every kind of document a project may bring, spreadsheets of both Excel formats included.
const QString FiltroDesenhos = FiltroImagens
    + QStringLiteral("|Arquivo DWG (*.dwg)|*.dwg|Arquivo Excel(*.xls;*.xlsx)|*.xls;*.xlsx|Arquivo CSV (*.csv)|*.csv|"
                     "Arquivo PDF (*.pdf)|*.pdf|Arquivo ZIP (*.zip)|*.zip|Arquivo 7ZIP (*.7zip)|*.7zip|"
                     "Arquivo Word (*.doc;*.docx)|*.doc;*.docx|Arquivo RTF (*.rtf)|*.rtf");

// Callers append the bare file name to the result, so it has to end in a separator. The setting is
// read again at each call, not kept in the form.
QString PastaFotos()
{
    return ComSeparador(ConfigSys().DiretorioImgFoto);
}

QLabel *Dica(QWidget *pai, const QString &segundaLinha)
{
    auto *l = new QLabel(QStringLiteral("Para editar a descrição, clique diretamente sobre a mesma.\n") + segundaLinha,
                         pai);
    l->setStyleSheet(QStringLiteral("color: #505050;"));
    return l;
}

// The last argument is an index into ImgLista24, so reordering that list changes the icons of
// these buttons.
QPushButton *Botao(QWidget *pai, const char *nome, const QString &texto, int imagem)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(dtmPrincipal().ImgLista24.icon(imagem));
    return b;
}

// Returns true when there is no selected row, after telling the user, so a caller only has to
// return. LinhaSelecionada gives a negative number in that case.
bool SemSelecao(const QTableWidget *grid)
{
    if (LinhaSelecionada(grid) >= 0)
        return false;
    TKVMsgBox::Msg(QStringLiteral("Registro não selecionado"), QStringLiteral("Defina um registro."), msgAtencao);
    return true;
}

// The name replaces #1 in the question. Only an explicit yes confirms; any other result of the box
// keeps the record.
bool ConfirmarExclusao(const QString &nome)
{
    return TKVMsgBox::Msg(QStringLiteral("Deletar registro"),
                          QStringLiteral("Tem certeza que deseja deletar o registro #1?"), msgInterrogacao, {nome})
        == msgRSim;
}

} // namespace

// ---- photos ----

void TFormNovoOrcamento::MontarFotos()
{
    NxGridFotosMontagem = new QTableWidget(TabSheet1);
    NxGridFotosMontagem->setObjectName(QStringLiteral("NxGridFotosMontagem"));
    DefinirColunas(NxGridFotosMontagem,
                   {{QStringLiteral("NxColImgFoto"), QString(), tcTexto, 140},
                    {QStringLiteral("NxColDescFoto"), QStringLiteral(" Descrição da Foto"), tcTexto, 0},
                    {QStringLiteral("NxColArquivo"), QString(), tcTexto, 0, false},
                    {QStringLiteral("NxColSelFoto"), QString(), tcBoolean, 40}});
    TornarEditavel(NxGridFotosMontagem, {ColDescFoto}, {ColDescFoto}, false);
    NxGridFotosMontagem->setWordWrap(true);
    // Each row is 96 + 8 = 104 pixels high, so a full-height thumbnail fits with a small margin.
    NxGridFotosMontagem->verticalHeader()->setDefaultSectionSize(TamanhoMiniatura.height() + 8);
    NxGridFotosMontagem->setIconSize(TamanhoMiniatura);
    BtnIncluirFoto = Botao(TabSheet1, "BtnIncluirFoto", QStringLiteral("Incluir"), 0);
    BtnDeletarFoto = Botao(TabSheet1, "BtnDeletarFoto", QStringLiteral("Deletar"), 1);
    BtnExportar = Botao(TabSheet1, "BtnExportar", QStringLiteral("Exportar Fotos"), 29);
    ChkEdicao = new QCheckBox(QStringLiteral("Editar descrição"), TabSheet1);
    ChkEdicao->setObjectName(QStringLiteral("ChkEdicao"));
    ChkEdicao->setChecked(true);

    auto *topo = new QHBoxLayout;
    topo->addWidget(Dica(TabSheet1, QStringLiteral("Para visualizar a foto, dê dois clique.")), 1);
    topo->addWidget(ChkEdicao);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnIncluirFoto);
    botoes->addWidget(BtnDeletarFoto);
    botoes->addStretch();
    botoes->addWidget(BtnExportar);
    auto *l = new QVBoxLayout(TabSheet1);
    l->addLayout(topo);
    l->addWidget(NxGridFotosMontagem, 1);
    l->addLayout(botoes);

    connect(BtnIncluirFoto, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnIncluirFotoClick);
    connect(BtnDeletarFoto, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnDeletarFotoClick);
    connect(BtnExportar, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnExportarClick);
    // The clicked signal comes from the user's action and not from setChecked, so ticking the box
    // in code does not run ChkEdicaoClick. Code that changes the tick must call PermitirEdicao
    // itself.
    connect(ChkEdicao, &QCheckBox::clicked, this, &TFormNovoOrcamento::ChkEdicaoClick);
    // cellChanged is emitted for cells written by code as well as by the user, which is why
    // AdicionarLinhaFoto blocks the grid's signals while it fills a row.
    connect(NxGridFotosMontagem, &QTableWidget::cellChanged, this, &TFormNovoOrcamento::NxGridFotosMontagemChange);
    // The signal carries row and column; the slot takes only the row and Qt drops the rest, so a
    // double click on any column of the row opens the photo.
    connect(NxGridFotosMontagem, &QTableWidget::cellDoubleClicked, this,
            &TFormNovoOrcamento::NxGridFotosMontagemCellDblClick);
}

// A photo whose file is missing or unreadable shows the placeholder; the rest loads.
void TFormNovoOrcamento::AdicionarLinhaFoto(const TFotoMontagem &Foto, const QImage &Miniatura)
{
    QTableWidget *g = NxGridFotosMontagem;
    // Without the blocker, filling the row would run NxGridFotosMontagemChange, and merely showing
    // a budget would mark it as altered and clear ImgFotosGuardado. The block ends with this
    // method.
    const QSignalBlocker bloqueio(g);
    const int r = AdicionarLinha(g);
    g->item(r, ColImgFoto)
        ->setIcon(Miniatura.isNull() ? ImagemAusente(TamanhoMiniatura) : QPixmap::fromImage(Miniatura));
    DefinirCelulaTexto(g, ColDescFoto, Foto.Descricao, r);
    DefinirCelulaTexto(g, ColArquivoFoto, Foto.Arquivo, r);
    DefinirCelulaBoolean(g, ColSelFoto, false, r);
}

// Rebuilds the grid in the order of FDocumento.Fotos, so row i shows Fotos[i]. Editing, deleting,
// exporting and viewing all use the row number as index into the list and depend on this match.
// Rows come back unticked, so a choice made for export is lost here.
void TFormNovoOrcamento::MostrarFotos()
{
    const QString pasta = PastaFotos();
    NxGridFotosMontagem->setRowCount(0);
    for (const TFotoMontagem &f : std::as_const(FDocumento.Fotos))
        AdicionarLinhaFoto(f, LerImagemReduzida(pasta + f.Arquivo, TamanhoMiniatura));
}

// Only the description is edited in the grid; the tick chooses photos to export.
void TFormNovoOrcamento::NxGridFotosMontagemChange(int Linha, int Coluna)
{
    // The range check covers a change signalled for a row that has no photo in the list; such a
    // change must not index it.
    if (Coluna == ColDescFoto && Linha >= 0 && Linha < FDocumento.Fotos.size()) {
        FDocumento.Fotos[Linha].Descricao = CelulaTexto(NxGridFotosMontagem, ColDescFoto, Linha);
        FDocumento.ImgFotosGuardado.clear(); // the user's list replaces the stored one
    }
    MarcarAlterado();
}

// On success Nome receives the generated name under which the file now lies in the photo folder;
// that name, not the origin path, is what the budget keeps. On failure the caller takes the cause
// from UltimaFalha.
bool TFormNovoOrcamento::CopiarFoto(const QString &Origem, QString &Nome)
{
    return CopiarAnexoParaPasta(Origem, QString::fromLatin1(PrefixoFoto), PastaFotos(), Nome);
}

void TFormNovoOrcamento::BtnIncluirFotoClick()
{
    QString origem;
    if (!Dialogos().AbrirArquivo(this, QStringLiteral("Incluir Foto"), FiltroImagens, origem))
        return;
    // The thumbnail is read from the chosen file before anything is copied, so a file that is not
    // a readable image is refused without leaving a copy in the folder. The same thumbnail then
    // serves the new grid row.
    const QImage miniatura = LerImagemReduzida(origem, TamanhoMiniatura);
    QString nome;
    if (miniatura.isNull()) {
        MsgFalha(TituloInclusao, FalhaInclusao, QStringLiteral("o arquivo não é uma imagem que o sistema consiga ler"));
        return;
    }
    if (!CopiarFoto(origem, nome)) {
        MsgFalha(TituloInclusao, FalhaInclusao, UltimaFalha());
        return;
    }
    // The description starts as the original file name, extension included, and the user may edit
    // it afterwards; the generated name is what finds the file. A photo picked as painel.jpg is
    // listed as "painel.jpg" whatever its stored name is.
    const TFotoMontagem foto {QFileInfo(origem).fileName(), nome};
    FDocumento.Fotos.append(foto);
    FDocumento.ImgFotosGuardado.clear();
    // Adds one row instead of calling MostrarFotos, so the ticks of the other rows stay and their
    // images are not read again. The photo was appended at the end of the list and the row goes to
    // the end of the grid, which keeps the indexes matched.
    AdicionarLinhaFoto(foto, miniatura);
    MarcarAlterado();
    NxGridFotosMontagem->setFocus();
    NxGridFotosMontagem->selectRow(NxGridFotosMontagem->rowCount() - 1);
}

// The stored file stays: copies and revisions of the budget may list it.
void TFormNovoOrcamento::BtnDeletarFotoClick()
{
    QTableWidget *g = NxGridFotosMontagem;
    if (SemSelecao(g))
        return;
    const int r = LinhaSelecionada(g);
    if (!ConfirmarExclusao(FDocumento.Fotos.value(r).Descricao))
        return;
    // The same index leaves the list and the grid, so the rows below still match their photos.
    // Removing only one of the two would make later edits reach the wrong photo.
    FDocumento.Fotos.removeAt(r);
    FDocumento.ImgFotosGuardado.clear();
    g->removeRow(r);
    MarcarAlterado();
}

void TFormNovoOrcamento::ChkEdicaoClick()
{
    PermitirEdicao(NxGridFotosMontagem, ChkEdicao->isChecked());
}

// The copy in the chosen folder is named after the generated file name, not after the description.
// completeBaseName removes only the last suffix: "a.b.jpg" gives "a.b".
bool TFormNovoOrcamento::ExportarFoto(const QString &Pasta, const QString &Nome)
{
    return CopiarArquivoParaPasta(PastaFotos() + Nome, QFileInfo(Nome).completeBaseName(), Pasta);
}

void TFormNovoOrcamento::BtnExportarClick()
{
    QTableWidget *g = NxGridFotosMontagem;
    if (QtdeMarcados(g, ColSelFoto) == 0) {
        TKVMsgBox::Msg(Titulo, QStringLiteral("Por favor, defina #1."), msgAtencao,
                       {QStringLiteral("pelo menos uma foto para exportar")});
        return;
    }
    QString pasta;
    if (!SelecionarPasta(QString(), pasta))
        return;
    // One line for each photo that fails. A failure does not stop the loop, so the remaining
    // ticked photos are still tried.
    QStringList causas;
    {
        // The inner block ends the life of the wait window before a message box opens below.
        TLoading espera;
        espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
        // UltimaFalha is read right after the copy that failed, before the next one can replace
        // it. Unticked rows are skipped before ExportarFoto is called.
        for (int r = 0; r < g->rowCount(); ++r)
            if (CelulaBoolean(g, ColSelFoto, r) && !ExportarFoto(pasta, FDocumento.Fotos.value(r).Arquivo))
                causas << FDocumento.Fotos.value(r).Descricao + QStringLiteral(": ") + UltimaFalha();
        espera.Close();
    }
    // A single failure is enough for the error message. With five ticked photos and one failing,
    // the text has one cause, and nothing here removes the four copies already made.
    if (!causas.isEmpty())
        MsgFalha(Titulo, QStringLiteral("Ocorreu um erro na exportação das fotos."), causas.join(QLatin1Char('\n')));
    else
        TKVMsgBox::Msg(Titulo, QStringLiteral("As fotos foram exportadas com sucesso."), msgInformacao);
}

// ---- drawings ----

void TFormNovoOrcamento::MontarDesenhos()
{
    NxGridDesenho = new QTableWidget(TabDesenhoProjeto);
    NxGridDesenho->setObjectName(QStringLiteral("NxGridDesenho"));
    // The first column holds a number, the index of an icon in ImgListaFormatosArquivos, which is
    // why MostrarDesenhos fills it with DefinirCelulaInteiro.
    DefinirColunas(
        NxGridDesenho,
        {{QStringLiteral("NxColImagem"), QString(), tcImagem, 34, true, &dtmPrincipal().ImgListaFormatosArquivos},
         {QStringLiteral("NxColNomeArquivo"), QStringLiteral(" Arquivo"), tcTexto, 260},
         {QStringLiteral("NxColDescricaoDoc"), QStringLiteral(" Descrição"), tcTexto, 0},
         {QStringLiteral("NxColArquivoAcesso"), QString(), tcTexto, 0, false}});
    TornarEditavel(NxGridDesenho, {ColDescricaoDoc}, {}, false);
    BtnIncluiDesenho = Botao(TabDesenhoProjeto, "BtnIncluiDesenho", QStringLiteral("Incluir"), 0);
    BtnDeletaDesenho = Botao(TabDesenhoProjeto, "BtnDeletaDesenho", QStringLiteral("Deletar"), 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnIncluiDesenho);
    botoes->addWidget(BtnDeletaDesenho);
    botoes->addStretch();
    auto *l = new QVBoxLayout(TabDesenhoProjeto);
    l->addWidget(Dica(TabDesenhoProjeto, QStringLiteral("Para abrir o arquivo, dê dois clique.")));
    l->addWidget(NxGridDesenho, 1);
    l->addLayout(botoes);

    connect(BtnIncluiDesenho, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnIncluiDesenhoClick);
    connect(BtnDeletaDesenho, &QPushButton::clicked, this, &TFormNovoOrcamento::BtnDeletaDesenhoClick);
    connect(NxGridDesenho, &QTableWidget::cellChanged, this, &TFormNovoOrcamento::NxGridDesenhoChange);
    connect(NxGridDesenho, &QTableWidget::cellDoubleClicked, this, &TFormNovoOrcamento::NxGridDesenhoCellDblClick);
}

// Draws the whole list again after loading, adding or deleting, so the row number is the index
// into FDocumento.Desenhos that the other drawing methods use. The selection does not survive, and
// a caller that wants a row selected must select it afterwards.
void TFormNovoOrcamento::MostrarDesenhos()
{
    const QString pasta = DiretorioSistema(dsProjeto);
    QTableWidget *g = NxGridDesenho;
    // As in the photo grid, writing the cells would otherwise call NxGridDesenhoChange and mark
    // the budget as altered just for being shown.
    const QSignalBlocker bloqueio(g);
    g->setRowCount(0);
    for (const TProjetoDesenho &d : std::as_const(FDocumento.Desenhos)) {
        const int r = AdicionarLinha(g);
        // A drawing whose file left the folder shows icon 0 and cannot be opened.
        DefinirCelulaInteiro(g, ColImagem,
                             QFileInfo::exists(pasta + d.ArquivoAcesso) ? IndiceIconeArquivo(d.ArquivoOrigem) : 0, r);
        DefinirCelulaTexto(g, ColNomeArquivo, d.ArquivoOrigem, r);
        DefinirCelulaTexto(g, ColDescricaoDoc, d.Descricao, r);
        DefinirCelulaTexto(g, ColArquivoAcesso, d.ArquivoAcesso, r);
    }
    LblDescricao->setText(QStringLiteral("Cliente: ") + CombCliente->currentText());
}

// Only the description is edited in the grid.
void TFormNovoOrcamento::NxGridDesenhoChange(int Linha, int Coluna)
{
    if (Coluna == ColDescricaoDoc && Linha >= 0 && Linha < FDocumento.Desenhos.size())
        FDocumento.Desenhos[Linha].Descricao = CelulaTexto(NxGridDesenho, ColDescricaoDoc, Linha);
    MarcarAlterado();
}

// Copies into dsProjeto, the same folder where MostrarDesenhos checks that the file exists and
// where the double click opens it; the three must agree.
bool TFormNovoOrcamento::CopiarDesenho(const QString &Origem, QString &Nome)
{
    return CopiarAnexo(Origem, QString::fromLatin1(PrefixoProjeto), dsProjeto, Nome);
}

void TFormNovoOrcamento::BtnIncluiDesenhoClick()
{
    QString origem;
    if (!Dialogos().AbrirArquivo(this, QStringLiteral("Incluir Desenho"), FiltroDesenhos, origem))
        return;
    QString nome;
    // The copy comes before the list is touched, so a failed copy leaves no drawing without a file
    // in the budget.
    if (!CopiarDesenho(origem, nome)) {
        MsgFalha(TituloInclusao, FalhaInclusao, UltimaFalha());
        return;
    }
    const QString arquivo = QFileInfo(origem).fileName();
    TProjetoDesenho d;
    d.OrcamentoID = OrcamentoID;
    // ArquivoOrigem is the name the user sees and the one that picks the icon; ArquivoAcesso is
    // the generated name used to reach the file on disk.
    d.ArquivoOrigem = arquivo;
    d.Descricao = QString::fromLatin1(PrefixoProjeto) + arquivo;
    d.ArquivoAcesso = nome;
    FDocumento.Desenhos.append(d);
    // Redraws from the list, where the new drawing was appended last; that is why the last row is
    // selected below.
    MostrarDesenhos();
    MarcarAlterado();
    NxGridDesenho->setFocus();
    NxGridDesenho->selectRow(NxGridDesenho->rowCount() - 1);
}

// The stored file stays in the project folder.
void TFormNovoOrcamento::BtnDeletaDesenhoClick()
{
    QTableWidget *g = NxGridDesenho;
    if (SemSelecao(g))
        return;
    const int r = LinhaSelecionada(g);
    if (!ConfirmarExclusao(FDocumento.Desenhos.value(r).ArquivoOrigem))
        return;
    // The list changes first and the grid is drawn from it, so the rows after the deleted one are
    // renumbered together with the list.
    FDocumento.Desenhos.removeAt(r);
    MostrarDesenhos();
    MarcarAlterado();
}

void TFormNovoOrcamento::NxGridDesenhoCellDblClick(int Linha)
{
    if (Linha < 0 || Linha >= FDocumento.Desenhos.size())
        return;
    const TProjetoDesenho &d = FDocumento.Desenhos[Linha];
    const QString arquivo = DiretorioSistema(dsProjeto) + d.ArquivoAcesso;
    // The empty name needs its own test: the path would then be just the folder, and
    // QFileInfo::exists is true for a folder too.
    if (d.ArquivoAcesso.isEmpty() || !QFileInfo::exists(arquivo)) {
        TKVMsgBox::Msg(QStringLiteral("Arquivo não existe"),
                       QStringLiteral("O arquivo \"#1\" não existe mais no diretório das imagens digitalizadas. "
                                      "Verifique se o diretório do caminho não foi modificado."),
                       msgAtencao, {d.ArquivoOrigem});
        return;
    }
    // ExecutarArquivo may report a failure by exception. It is caught here because an exception
    // must not leave a slot and cross Qt's event loop.
    try {
        ExecutarArquivo(arquivo);
    } catch (const std::exception &e) {
        MsgFalha(Titulo, QStringLiteral("O arquivo \"#1\" não pôde ser aberto."), CausaErro(e), msgErro,
                 {d.ArquivoOrigem});
    }
}

// The viewer receives the full path and the description before it is shown. ExecutarModal then
// holds this method until the window closes, so the dialog can live on the stack.
void TFormNovoOrcamento::NxGridFotosMontagemCellDblClick(int Linha)
{
    if (Linha < 0 || Linha >= FDocumento.Fotos.size())
        return;
    const TFotoMontagem &f = FDocumento.Fotos[Linha];
    TFormVisualizarFotos form(this);
    form.CarregarFoto(PastaFotos() + f.Arquivo);
    form.PnDescricao->setText(f.Descricao);
    ExecutarModal(form);
}
