/*
 * Shows the photos of Doc().Fotos with thumbnails, lets the user add, describe, remove and view
 * them, and copies the ticked ones to a chosen folder. Rows are created without pictures when the
 * document is shown; MostrarMiniaturas loads those once the panel is visible. Adding and removing
 * change the list and the grid at the same position, because the row serves as the index into the
 * list. The ticks live only in the grid.
 */
#include "budgets/forms/uPainelFotosOrcamento.h"

#include "budgets/forms/frmVisualizadorFotos.h"
#include "budgets/forms/uAnexosOrcamento.h"
#include "budgets/forms/uGradeEditavel.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRegrasStatusOrcamento.h"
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

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Orçamento");
// The box for the thumbnails; the icon size and the row height of the grid are derived from it.
const QSize TamanhoMiniatura(128, 96);

// Indexes in the order of the columns given to DefinirColunas.
enum { ColImgFoto, ColDescFoto, ColArquivoFoto, ColSelFoto };

// Read from the configuration at each call, so a changed folder counts from the next use. The
// closing separator lets callers append the file name directly.
QString PastaFotos()
{
    return ComSeparador(ConfigSys().DiretorioImgFoto);
}

} // namespace

TPainelFotosOrcamento::TPainelFotosOrcamento(TJanelaOrcamento &Janela, QWidget *parent)
    : TPainelOrcamento(Janela, "TabSheet1", parent)
{
    NxGridFotosMontagem = new QTableWidget(this);
    NxGridFotosMontagem->setObjectName(QStringLiteral("NxGridFotosMontagem"));
    DefinirColunas(NxGridFotosMontagem,
                   {{QStringLiteral("NxColImgFoto"), QString(), tcTexto, 140},
                    {QStringLiteral("NxColDescFoto"), QStringLiteral(" Descrição da Foto"), tcTexto, 0},
                    {QStringLiteral("NxColArquivo"), QString(), tcTexto, 0, false},
                    {QStringLiteral("NxColSelFoto"), QString(), tcBoolean, 40}});
    TornarEditavel(NxGridFotosMontagem, {ColDescFoto}, {ColDescFoto}, false);
    NxGridFotosMontagem->setWordWrap(true);
    // 96 pixels of thumbnail plus 8 of margin give rows of 104.
    NxGridFotosMontagem->verticalHeader()->setDefaultSectionSize(TamanhoMiniatura.height() + 8);
    NxGridFotosMontagem->setIconSize(TamanhoMiniatura);
    QPushButton *incluir = BotaoAnexos(this, "BtnIncluirFoto", QStringLiteral("Incluir"), 0);
    QPushButton *deletar = BotaoAnexos(this, "BtnDeletarFoto", QStringLiteral("Deletar"), 1);
    QPushButton *exportar = BotaoAnexos(this, "BtnExportar", QStringLiteral("Exportar Fotos"), 29);
    ChkEdicao = new QCheckBox(QStringLiteral("Editar descrição"), this);
    ChkEdicao->setObjectName(QStringLiteral("ChkEdicao"));
    ChkEdicao->setChecked(true);

    auto *topo = new QHBoxLayout;
    topo->addWidget(DicaAnexos(this, QStringLiteral("Para visualizar a foto, dê dois clique.")), 1);
    topo->addWidget(ChkEdicao);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(incluir);
    botoes->addWidget(deletar);
    botoes->addStretch();
    botoes->addWidget(exportar);
    auto *l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addWidget(NxGridFotosMontagem, 1);
    l->addLayout(botoes);

    connect(incluir, &QPushButton::clicked, this, &TPainelFotosOrcamento::BtnIncluirFotoClick);
    connect(deletar, &QPushButton::clicked, this, &TPainelFotosOrcamento::BtnDeletarFotoClick);
    connect(exportar, &QPushButton::clicked, this, &TPainelFotosOrcamento::BtnExportarClick);
    // clicked, unlike toggled, is not emitted by setChecked, so code that changes the tick has to
    // call ChkEdicaoClick itself.
    connect(ChkEdicao, &QCheckBox::clicked, this, &TPainelFotosOrcamento::ChkEdicaoClick);
    connect(NxGridFotosMontagem, &QTableWidget::cellChanged, this, &TPainelFotosOrcamento::NxGridFotosMontagemChange);
    connect(NxGridFotosMontagem, &QTableWidget::cellDoubleClicked, this,
            &TPainelFotosOrcamento::NxGridFotosMontagemCellDblClick);
}

void TPainelFotosOrcamento::AplicarStatus(const TRegrasStatus &Regras)
{
    // A status that does not block leaves the check box and the grid as they are.
    if (!Regras.Bloqueado)
        return;
    ChkEdicao->setChecked(false);
    ChkEdicao->setEnabled(false);
    // Called directly because setChecked does not trigger the handler; without it the box would be
    // cleared while the descriptions could still be edited.
    ChkEdicaoClick();
}

void TPainelFotosOrcamento::AdicionarLinhaFoto(const TFotoMontagem &Foto, const QImage &Miniatura)
{
    QTableWidget *g = NxGridFotosMontagem;
    const QSignalBlocker bloqueio(g);
    const int r = AdicionarLinha(g);
    // A null image leaves the cell without an icon, which MostrarMiniaturas takes as "not loaded
    // yet".
    if (!Miniatura.isNull())
        g->item(r, ColImgFoto)->setIcon(QPixmap::fromImage(Miniatura));
    DefinirCelulaTexto(g, ColDescFoto, Foto.Descricao, r);
    DefinirCelulaTexto(g, ColArquivoFoto, Foto.Arquivo, r);
    DefinirCelulaBoolean(g, ColSelFoto, false, r);
}

void TPainelFotosOrcamento::MostrarControles()
{
    // Rebuilding the rows also drops the ticks and the thumbnails loaded so far.
    NxGridFotosMontagem->setRowCount(0);
    for (const TFotoMontagem &f : std::as_const(Doc().Fotos))
        AdicionarLinhaFoto(f, QImage());
    // While the panel is hidden no image file is read; showEvent catches up when the tab is
    // opened.
    if (isVisible())
        MostrarMiniaturas();
}

// Runs each time the tab is shown. Repeating it costs little, because rows that already have an
// icon are skipped.
void TPainelFotosOrcamento::showEvent(QShowEvent *Evento)
{
    TPainelOrcamento::showEvent(Evento);
    MostrarMiniaturas();
}

// A photo whose file is missing or unreadable shows the placeholder; the rest loads.
void TPainelFotosOrcamento::MostrarMiniaturas()
{
    QTableWidget *g = NxGridFotosMontagem;
    const QSignalBlocker bloqueio(g);
    const QList<TFotoMontagem> &fotos = Doc().Fotos;
    const QString pasta = PastaFotos();
    // Stops at the shorter of grid and list. The placeholder counts as an icon too, so a missing
    // photo is not tried again until the rows are rebuilt.
    for (int r = 0; r < g->rowCount() && r < fotos.size(); ++r)
        if (QTableWidgetItem *celula = g->item(r, ColImgFoto); celula && celula->icon().isNull())
            celula->setIcon(ImagemReduzidaOuAusente(pasta + fotos[r].Arquivo, TamanhoMiniatura));
}

// Only the description is edited in the grid; the tick chooses photos to export.
void TPainelFotosOrcamento::NxGridFotosMontagemChange(int Linha, int Coluna)
{
    TOrcamentoDocumento &d = Doc();
    if (Coluna == ColDescFoto && Linha >= 0 && Linha < d.Fotos.size()) {
        d.Fotos[Linha].Descricao = CelulaTexto(NxGridFotosMontagem, ColDescFoto, Linha);
        d.ImgFotosGuardado.clear(); // the user's list replaces the stored one
    }
    // Reached for a change in any column, not just the description.
    FJanela.MarcarAlterado();
}

void TPainelFotosOrcamento::BtnIncluirFotoClick()
{
    QString origem;
    if (!Dialogos().AbrirArquivo(window(), QStringLiteral("Incluir Foto"), FiltroImagensAnexo, origem))
        return;
    // Reading the thumbnail from the source doubles as the test that the file is a readable image.
    // It happens before the copy, so a refused file leaves nothing in the photo folder, and the
    // result is reused for the new row.
    const QImage miniatura = LerImagemReduzida(origem, TamanhoMiniatura);
    QString nome;
    if (miniatura.isNull()) {
        MsgFalha(TituloInclusaoAnexo, FalhaInclusaoAnexo,
                 QStringLiteral("o arquivo não é uma imagem que o sistema consiga ler"));
        return;
    }
    // A failed copy returns before the list is touched, so no photo is listed without its file.
    if (!CopiarAnexoParaPasta(origem, QString::fromLatin1(PrefixoFoto), PastaFotos(), nome)) {
        MsgFalha(TituloInclusaoAnexo, FalhaInclusaoAnexo, UltimaFalha());
        return;
    }
    // The original file name is the first description, which the user can edit; the second value
    // is the name of the stored copy.
    const TFotoMontagem foto {QFileInfo(origem).fileName(), nome};
    Doc().Fotos.append(foto);
    Doc().ImgFotosGuardado.clear();
    // Adds one row instead of calling MostrarControles, so the other rows keep their ticks and
    // thumbnails.
    AdicionarLinhaFoto(foto, miniatura);
    FJanela.MarcarAlterado();
    NxGridFotosMontagem->setFocus();
    NxGridFotosMontagem->selectRow(NxGridFotosMontagem->rowCount() - 1);
}

// The stored file stays: copies and revisions of the budget may list it.
void TPainelFotosOrcamento::BtnDeletarFotoClick()
{
    QTableWidget *g = NxGridFotosMontagem;
    if (SemSelecaoAnexo(g))
        return;
    const int r = LinhaSelecionada(g);
    // For an index outside the list value() gives an empty photo, so the prompt needs no range
    // check of its own.
    if (!ConfirmarExclusao(Doc().Fotos.value(r).Descricao))
        return;
    if (r < Doc().Fotos.size())
        Doc().Fotos.removeAt(r);
    Doc().ImgFotosGuardado.clear();
    // The same position leaves the grid as the list, so later rows still match their photos and
    // keep their icons and ticks.
    g->removeRow(r);
    FJanela.MarcarAlterado();
}

void TPainelFotosOrcamento::ChkEdicaoClick()
{
    PermitirEdicao(NxGridFotosMontagem, ChkEdicao->isChecked());
}

void TPainelFotosOrcamento::BtnExportarClick()
{
    QTableWidget *g = NxGridFotosMontagem;
    // Checked first, so the user is not asked for a folder when there is nothing to copy.
    if (QtdeMarcados(g, ColSelFoto) == 0) {
        FaltaDefinir(QStringLiteral("pelo menos uma foto para exportar"));
        return;
    }
    QString pasta;
    if (!SelecionarPasta(QString(), pasta))
        return;
    const QList<TFotoMontagem> &fotos = Doc().Fotos;
    QStringList causas;
    {
        // The inner block ends the life of the waiting window before the result message appears.
        TLoading espera;
        espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
        // A failure does not stop the loop: with five photos ticked and one missing, four are
        // copied and the message lists one cause. UltimaFalha is read right after the failed copy,
        // before the next one starts. The name passed on loses only its last suffix, so "a.b.jpg"
        // gives "a.b".
        for (int r = 0; r < g->rowCount() && r < fotos.size(); ++r)
            if (CelulaBoolean(g, ColSelFoto, r)
                && !CopiarArquivoParaPasta(PastaFotos() + fotos[r].Arquivo,
                                           QFileInfo(fotos[r].Arquivo).completeBaseName(), pasta))
                causas << fotos[r].Descricao + QStringLiteral(": ") + UltimaFalha();
        espera.Close();
    }
    if (!causas.isEmpty())
        MsgFalha(Titulo, QStringLiteral("Ocorreu um erro na exportação das fotos."), causas.join(QLatin1Char('\n')));
    else
        TKVMsgBox::Msg(Titulo, QStringLiteral("As fotos foram exportadas com sucesso."), msgInformacao);
}

void TPainelFotosOrcamento::NxGridFotosMontagemCellDblClick(int Linha)
{
    if (Linha < 0 || Linha >= Doc().Fotos.size())
        return;
    // A copy, because the modal form runs its own event loop and a reference into the list would
    // depend on the list staying unchanged meanwhile.
    const TFotoMontagem f = Doc().Fotos[Linha];
    TFormVisualizarFotos form(window());
    form.CarregarFoto(PastaFotos() + f.Arquivo);
    form.PnDescricao->setText(f.Descricao);
    ExecutarModal(form);
}
