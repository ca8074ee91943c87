/*
 * Lets the user pick the default DOCX template and manage the template folder. FormCreate settles
 * the folder and fills the list, and FormShow then selects the template named in the settings, so
 * the list must be filled first. A change of row leads through CarregarInfoTemplate, which reads
 * the template's description and feature states, to ExibirRecursos, which draws them. The menu
 * actions meet in ExecutarAcaoTemplate, which works on the selected name and reloads the list
 * after a copy or a deletion. Files are addressed as Pasta + name, so Pasta must keep its trailing
 * slash.
 */
#include "budgets/forms/frmOpcaoDocx.h"

#include "budgets/forms/frmCopiaTemplate.h"
#include "budgets/forms/uAcoesDocx.h"
#include "budgets/uTemplatesDocx.h"
#include "core/uConfigSys.h"
#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Template DOCX");

// The three states of a feature as a small round sign: not declared, no, yes.
QPixmap ImagemEstado(int estado)
{
    QPixmap p(18, 18);
    // A new pixmap has undefined content; without this fill the corners around the disc could show
    // garbage.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Values other than 1 and 2 fall through to grey here and to the dash below, so an unexpected
    // state looks like "not declared".
    const QColor cor = estado == 2 ? QColor(0x2E, 0x9E, 0x4F)
        : estado == 1              ? QColor(0xD1, 0x3B, 0x3B)
                                   : QColor(0xB0, 0xB6, 0xBF);
    g.setPen(Qt::NoPen);
    g.setBrush(cor);
    // A 16 pixel disc placed at 1,1 in the 18 pixel image leaves a one pixel margin for the
    // smoothed edge.
    g.drawEllipse(1, 1, 16, 16);
    g.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (estado == 2)
        g.drawPolyline(QPolygonF({QPointF(5, 9.5), QPointF(8, 12.5), QPointF(13, 6)}));
    else if (estado == 1) {
        g.drawLine(QPointF(6, 6), QPointF(12, 12));
        g.drawLine(QPointF(12, 6), QPointF(6, 12));
    } else
        g.drawLine(QPointF(5.5, 9), QPointF(12.5, 9));
    return p;
}

// Uses the same mapping as ImagemEstado, so a change to the states must be made in both. For
// example, 2 gives IMG_CHECK and the green tick.
const char *NomeImagem(int estado)
{
    return estado == 2 ? "IMG_CHECK" : estado == 1 ? "IMG_CHECK_CANCEL" : "IMG_CHECK_NONE";
}

} // namespace

// Builds the whole dialog in code. The list stays empty here, because the folder is not known
// until FormCreate.
TFormOpcaoDocx::TFormOpcaoDocx(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    setObjectName(QStringLiteral("FormOpcaoDocx"));
    LblTitulo->setText(QStringLiteral("Opções"));
    LblDescricao->setText(QStringLiteral("Determina as opções básicas para o formato DOCX"));
    DefinirLogo(13);
    HelpContext = 236;

    // Creates a label with its object name set; the name is read as Latin-1, so keep it plain
    // ASCII.
    const auto rotulo = [this](const char *nome, const QString &texto, QWidget *pai) {
        auto *l = new QLabel(texto, pai);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    LblTituloTemplate = rotulo("LblTituloTemplate", QStringLiteral("Templates Instalados"), Conteudo);
    LblTituloTemplate->setStyleSheet(QStringLiteral("font-weight: bold;"));
    FileListBXDocx = new QListWidget(Conteudo);
    FileListBXDocx->setObjectName(QStringLiteral("FileListBXDocx"));
    FileListBXDocx->setContextMenuPolicy(Qt::CustomContextMenu);
    PMTemplate = new QMenu(this);
    PMTemplate->setObjectName(QStringLiteral("PMTemplate"));
    A1 = PMTemplate->addAction(QStringLiteral("Abrir Template"));
    A1->setObjectName(QStringLiteral("A1"));
    E1 = PMTemplate->addAction(QStringLiteral("Criar Cópia Template"));
    E1->setObjectName(QStringLiteral("E1"));
    D1 = PMTemplate->addAction(QStringLiteral("Deletar Template"));
    D1->setObjectName(QStringLiteral("D1"));
    LblDireitorio = rotulo("LblDireitorio", QString(), Conteudo);
    LblDireitorio->setToolTip(QStringLiteral("Clique aqui para abrir a pasta"));
    LblDireitorio->setCursor(Qt::PointingHandCursor);
    LblDireitorio->setStyleSheet(QStringLiteral("color: #1F5FA8;"));
    LblDireitorio->setWordWrap(true);
    LblInfoOpcao
        = rotulo("LblInfoOpcao", QStringLiteral("Selecione um template na lista para ser o padrão para o formato DOCX"),
                 Conteudo);
    LblInfoOpcao->setWordWrap(true);
    // The DOCX is made by the program's own generator; Writer edits the templates and makes the PDF.
    LblInfoMS = rotulo("LblInfoMS",
                       QStringLiteral("* Para editar os templates e criar a versão em PDF é necessário ter o "
                                      "LibreOffice Writer instalado"),
                       Conteudo);
    LblInfoMS->setWordWrap(true);
    LblInfoMS->setCursor(Qt::PointingHandCursor);
    LblInfoMS->setStyleSheet(QStringLiteral("color: #8A6D00;"));

    GrpInformativo = new QGroupBox(QStringLiteral("Informativo"), Conteudo);
    GrpInformativo->setObjectName(QStringLiteral("GrpInformativo"));
    LblTituloDescricao = rotulo("LblTituloDescricao", QStringLiteral("Descrição:"), GrpInformativo);
    LblTituloDescricao->setStyleSheet(QStringLiteral("font-weight: bold;"));
    LblInfoDescricao = rotulo("LblInfoDescricao", QString(), GrpInformativo);
    LblInfoDescricao->setWordWrap(true);
    LblInfoDescricao->setMinimumHeight(36);
    LblInfoDescricao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *info = new QGridLayout(GrpInformativo);
    info->addWidget(LblTituloDescricao, 0, 0, 1, 4);
    info->addWidget(LblInfoDescricao, 1, 0, 1, 4);
    int coluna = 0;
    // Each tuple carries the address of a label field, so the loop fills the four members itself.
    // The pairs go to row 2, columns 0 to 3, which is why the description rows above span four
    // columns. The captions are decoded as UTF-8 because of their accents.
    for (auto [img, nome, texto] :
         {std::tuple {&ImgCapa, "ImgCapa", "Tem Capa"}, std::tuple {&ImgDesconto, "ImgDesconto", "Desconto"},
          std::tuple {&ImgObs, "ImgObs", "Observação"},
          std::tuple {&ImgComplementos, "ImgComplementos", "Complementos"}}) {
        *img = rotulo(nome, QString(), GrpInformativo);
        auto *linha = new QHBoxLayout;
        linha->addWidget(*img);
        linha->addWidget(new QLabel(QString::fromUtf8(texto), GrpInformativo));
        linha->addStretch(1);
        info->addLayout(linha, 2, coluna++);
    }
    ChkConverterPDF = new QCheckBox(QStringLiteral("Criar versão adicional no formato PDF"), Conteudo);
    ChkConverterPDF->setObjectName(QStringLiteral("ChkConverterPDF"));

    auto *l = new QVBoxLayout(Conteudo);
    l->setContentsMargins(14, 10, 14, 6);
    l->addWidget(LblTituloTemplate);
    l->addWidget(FileListBXDocx, 1);
    l->addWidget(LblDireitorio);
    l->addWidget(LblInfoOpcao);
    l->addWidget(LblInfoMS);
    l->addWidget(GrpInformativo);
    l->addWidget(ChkConverterPDF);

    // A QLabel has no clicked signal, so clicks on these two labels are caught in eventFilter.
    LblDireitorio->installEventFilter(this);
    LblInfoMS->installEventFilter(this);
    // The row number is dropped; CarregarInfoTemplate asks for the selection itself and so also
    // handles the case of no row.
    connect(FileListBXDocx, &QListWidget::currentRowChanged, this, [this] { CarregarInfoTemplate(); });
    // The position arrives in viewport coordinates, so it is the viewport, not the list, that maps
    // it to the screen.
    connect(FileListBXDocx, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PMTemplate->popup(FileListBXDocx->viewport()->mapToGlobal(p)); });
    connect(A1, &QAction::triggered, this, [this] { ExecutarAcaoTemplate(0); });
    connect(E1, &QAction::triggered, this, [this] { ExecutarAcaoTemplate(1); });
    connect(D1, &QAction::triggered, this, [this] { ExecutarAcaoTemplate(2); });
    resize(560, 560);
}

void TFormOpcaoDocx::FormCreate()
{
    TFormDialogoGenerico::FormCreate();
    // A folder set before this runs is kept; the default fills in only an empty one.
    if (Pasta.isEmpty())
        Pasta = PastaTemplatesDocx();
    // Our templates are there from the first use on.
    InstalarTemplatesDocx(Pasta);
    LblDireitorio->setText(QStringLiteral("Diretório: ") + QDir::toNativeSeparators(QDir::cleanPath(Pasta)));
    // Must follow the installation, or templates installed just now would be missing from the
    // list.
    CarregarLista();
    ExibirRecursos(0, 0, 0, 0);
    LblInfoDescricao->clear();
}

void TFormOpcaoDocx::FormShow()
{
    ChkConverterPDF->setChecked(ConfigSys().ConverterPDFDocx);
    // A configured template that is no longer in the folder gives -1, which leaves the list
    // without a selection.
    FileListBXDocx->setCurrentRow(LocalizarTemplate(ConfigSys().TemplateDocx));
    // Called directly because currentRowChanged stays silent when the row does not change, as when
    // it was -1 and remains -1.
    CarregarInfoTemplate();
}

void TFormOpcaoDocx::CarregarLista()
{
    FileListBXDocx->clear();
    FileListBXDocx->addItems(QDir(Pasta).entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name));
}

// With a.docx and b.docx listed, "b.docx" gives 1 and "B.docx" gives -1.
int TFormOpcaoDocx::LocalizarTemplate(const QString &Nome) const
{
    for (int i = 0; i < FileListBXDocx->count(); ++i)
        if (FileListBXDocx->item(i)->text() == Nome)
            return i;
    return -1;
}

// The current item must also be selected: an item that only has the focus counts as no template.
QString TFormOpcaoDocx::TemplateSelecionado() const
{
    const QListWidgetItem *item = FileListBXDocx->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Without a selection a default info is shown and no file is read. The description is set before
// ExibirRecursos, which may empty it again, so the order matters.
void TFormOpcaoDocx::CarregarInfoTemplate()
{
    const QString nome = TemplateSelecionado();
    const TInfoTemplateDocx info = nome.isEmpty() ? TInfoTemplateDocx() : LerInfoTemplate(Pasta + nome);
    LblInfoDescricao->setText(info.Descricao);
    ExibirRecursos(info.Capa, info.Desconto, info.Complementos, info.Observacao);
}

// The four states are plain integers in an order that differs from the one on screen, so the
// compiler does not catch a swap. States 1, 0, 0, 0 keep the description, while four zeros remove
// it even if the template has one.
void TFormOpcaoDocx::ExibirRecursos(int Capa, int Desconto, int Complementos, int Observacao)
{
    const auto mostrar = [](QLabel *img, int estado) {
        img->setPixmap(ImagemEstado(estado));
        img->setProperty("Imagem", QString::fromLatin1(NomeImagem(estado)));
    };
    mostrar(ImgCapa, Capa);
    mostrar(ImgDesconto, Desconto);
    mostrar(ImgComplementos, Complementos);
    mostrar(ImgObs, Observacao);
    if (Capa == 0 && Desconto == 0 && Complementos == 0 && Observacao == 0)
        LblInfoDescricao->clear();
}

void TFormOpcaoDocx::AbrirPasta()
{
    // Creates the folder again if it was removed while the dialog was open; an existing one is
    // left alone.
    QDir().mkpath(Pasta);
    AbrirPastaDocx(Pasta);
}

// Needs a selected template for each action. Values 0 and 1 return within their own branch, and
// whatever else is passed reaches the deletion, which asks first.
void TFormOpcaoDocx::ExecutarAcaoTemplate(int Acao)
{
    const QString nome = TemplateSelecionado();
    if (nome.isEmpty()) {
        TKVMsgBox::Msg(Titulo, QStringLiteral("Selecione um template"), msgAtencao);
        return;
    }
    const QString caminho = Pasta + nome;
    if (Acao == 0) {
        AbrirArquivoDocx(caminho);
        return;
    }
    if (Acao == 1) {
        TFormCopiaTemplate copia(this);
        if (ExecutarModal(copia) != QDialog::Accepted)
            return;
        TInfoTemplateDocx info;
        info.Descricao = copia.EdtDescricaoTemplate->text().trimmed();
        // The pointers stand in the order of the copy form's check boxes, so position i must mean
        // the same feature in both. A box gives 2 when checked and 1 when not: with only the
        // second one checked, Desconto is 2 and the others 1, so a copy made here has no
        // undeclared feature.
        int *estados[] = {&info.Capa, &info.Desconto, &info.Observacao, &info.Complementos};
        for (int i = 0; i < 4; ++i)
            *estados[i] = copia.ItensInformacao[i]->isChecked() ? 2 : 1;
        QString erro;
        const QString novo = CopiarTemplateDocx(caminho, Pasta, copia.EdtNomeArquivoTemplate->text(), info, &erro);
        // An empty result means the copy failed, with the cause in erro; otherwise it is the path
        // of the new file.
        if (novo.isEmpty()) {
            MsgFalha(lcBudgets(), Titulo,
                     QStringLiteral("Ocorreu um erro ao tentar copiar esse template. Tente novamente ou mais tarde"),
                     erro);
            return;
        }
        CarregarLista();
        // The row is found by the name of the file actually created, not by the text typed in the
        // form.
        FileListBXDocx->setCurrentRow(LocalizarTemplate(QFileInfo(novo).fileName()));
        CarregarInfoTemplate();
        if (TKVMsgBox::Msg(
                Titulo, QStringLiteral("O arquivo de template foi copiado com sucesso. Deseja editar esse template?"),
                msgInterrogacao)
            == msgRSim)
            AbrirArquivoDocx(novo);
        return;
    }
    if (TKVMsgBox::Msg(Titulo, QStringLiteral("Tem certeza que deseja deletar este template?"), msgInterrogacao)
        != msgRSim)
        return;
    QString erro;
    if (!ExcluirTemplateDocx(caminho, &erro)) {
        MsgFalha(lcBudgets(), Titulo, QStringLiteral("O template #1 não pôde ser excluído."), erro, msgErro, {nome});
        return;
    }
    CarregarLista();
    // Nothing is selected after a deletion, so the next action, or accepting the dialog, needs a
    // new choice.
    FileListBXDocx->setCurrentRow(-1);
    ExibirRecursos(0, 0, 0, 0);
}

// Refuses to go on without a selected template, using the same test as the menu actions.
bool TFormOpcaoDocx::Validar()
{
    if (TemplateSelecionado().isEmpty()) {
        TKVMsgBox::Msg(
            Titulo,
            QStringLiteral("Por favor defina um template para ser padrão para a criação dos arquivos no formato DOCX"),
            msgAtencao);
        return false;
    }
    return true;
}

bool TFormOpcaoDocx::eventFilter(QObject *objeto, QEvent *evento)
{
    // Reacts to the release of whichever mouse button, on either label; returning true ends the
    // event here, so the label does not process it.
    if ((objeto == LblDireitorio || objeto == LblInfoMS) && evento->type() == QEvent::MouseButtonRelease) {
        AbrirPasta();
        return true;
    }
    return TFormDialogoGenerico::eventFilter(objeto, evento);
}
