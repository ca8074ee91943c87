/*
 * Shows and stores the program's settings on three tab pages. The constructor builds the pages and
 * the connections, FormCreate opens the page in PaginaInicial, and FormShow reloads the settings
 * object given by ConfigSys() and fills the controls from it. Edits stay in the controls, and
 * picture choices in ArqLogo and ArqBackground, until BtnOKClick copies them into that object and
 * saves it in two steps, table first and file second. A save that fails puts the object back and
 * keeps the dialog open. DirDocGeralTemp, noted in FormShow, decides at OK whether the program
 * restarts.
 */
#include "core/forms/frmConfiguracoes.h"

#include "core/dtmPrincipal.h"
#include "core/forms/frmEntradaUsuario.h"
#include "core/uCabecalhoMontadora.h"
#include "core/uConfigSys.h"
#include "core/uDialogos.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "core/uReiniciar.h"
#include "platform/ImageList.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Outside any namespace, as the resource system requires.
static void IniciarImagensConfiguracoes()
{
    // Resources that live in a static library do not register themselves, so this must run before
    // a ":/principal/" path such as FundoPadrao is loaded. Running it again for a second dialog
    // does no harm.
    Q_INIT_RESOURCE(principal);
}

namespace {

// Help topics, one for each tab page; PgConfigChange picks among them by the page's position.
constexpr int AjudaDiretorios = 168;
constexpr int AjudaCabecalho = 118;
constexpr int AjudaAdicionais = 101;
// Width in pixels of both preview labels, so the text wraps at the same place whatever the size of
// the dialog.
constexpr int LarguraPrevia = 414;
const QString Titulo = QStringLiteral("Configurações");
// Pairs of caption and patterns, parted by "|". The patterns in parentheses are caption text; the
// ones after the bar do the filtering. The filter only helps the choice: EscolherImagem still
// checks the file itself.
const QString FiltroImagens
    = QStringLiteral("Arquivos Imagens (*.png;*.jpeg;*.jpg;*.bmp)|*.png;*.jpeg;*.jpg;*.bmp|Imagem JPEG / JPG "
                     "(*.jpeg;*.jpg)|*.jpeg;*.jpg|"
                     "Imagem PNG (*.png)|*.png|Imagem BMP (*.bmp)|*.bmp");
// Built-in picture shown as the background when none is set or the set one cannot be loaded. The
// logo has no such fallback.
const QString FundoPadrao = QStringLiteral(":/principal/IMG_LOGO.png");

// T needs a constructor that takes the parent widget, and the parent then owns the new control and
// deletes it. The name is read as Latin-1, so it should stay plain ASCII.
template<class T> T *Criar(QWidget *pai, const char *nome)
{
    auto *w = new T(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Paths and names keep the case they are typed in.
QLineEdit *CriarEdit(QWidget *pai, const char *nome)
{
    auto *e = Criar<QLineEdit>(pai, nome);
    DefinirTag(e, -1);
    return e;
}

QPushButton *CriarBotao(QWidget *pai, const char *nome, const QString &texto, const QString &dica = QString())
{
    auto *b = Criar<QPushButton>(pai, nome);
    b->setText(texto);
    b->setToolTip(dica);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit would then
    // click one of them, for instance opening a folder picker.
    b->setAutoDefault(false);
    return b;
}

// The caption is just "...", so the hint is what tells the user what gets picked. The cover
// letter's file button uses it as well.
QPushButton *CriarBotaoPasta(QWidget *pai, const char *nome, const QString &dica)
{
    QPushButton *b = CriarBotao(pai, nome, QStringLiteral("..."), dica);
    b->setFixedWidth(34);
    return b;
}

QCheckBox *CriarCheck(QWidget *pai, const char *nome, const QString &texto)
{
    auto *c = Criar<QCheckBox>(pai, nome);
    c->setText(texto);
    return c;
}

// The note gets no object name here; a caller that wants it to be found by name sets one
// afterwards.
QLabel *CriarNota(QWidget *pai, const QString &texto, const char *estilo)
{
    auto *l = new QLabel(texto, pai);
    l->setWordWrap(true);
    l->setStyleSheet(QString::fromLatin1(estilo));
    return l;
}

// The size is fixed because MostrarImagem scales the picture to the control's current size, which
// must already be right before the first layout pass. The grey text colour serves the note shown
// when a picture is missing.
QLabel *CriarImagem(QWidget *pai, const char *nome, QSize tamanho)
{
    auto *l = Criar<QLabel>(pai, nome);
    l->setFixedSize(tamanho);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setStyleSheet(QStringLiteral("QLabel { background: white; color: #8a8a8a; }"));
    return l;
}

// An edit with its caption above the row and its picker button at its right.
void LinhaPasta(QGridLayout *grade, int linha, QWidget *pai, const QString &rotulo, QLineEdit *edit, QPushButton *botao)
{
    grade->addWidget(CriarRotulo(pai, "", rotulo, edit), linha, 0);
    grade->addWidget(edit, linha, 1);
    grade->addWidget(botao, linha, 2);
}

// A folder as typed or as stored (with its trailing separator): the same folder compares equal.
QString PastaNormalizada(const QString &pasta)
{
    // On Windows "C:\doc_geral\" and "C:/doc_geral" both become "C:/doc_geral". Blank input gives
    // an empty string. Letter case is kept, so two spellings that differ in case count as
    // different folders.
    return pasta.trimmed().isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(pasta.trimmed()));
}

} // namespace

// Creates controls and connections but reads no settings: the fields stay empty until FormShow.
TFormConfiguracoes::TFormConfiguracoes(QWidget *parent)
    : TFormDialogoGenerico(parent)
{
    IniciarImagensConfiguracoes();
    setObjectName(QStringLiteral("FormConfiguracoes"));
    LblTitulo->setText(Titulo);
    LblDescricao->setText(QStringLiteral("Altera as configurações do sistema"));
    DefinirLogo(dtmPrincipal().ImgLista64.indexOf(QStringLiteral("img64_configuracao")));
    HelpContext = AjudaDiretorios;

    // Has to exist before the three page builders run, since they use it as the parent of their
    // pages.
    PgConfig = Criar<QTabWidget>(Conteudo, "PgConfig");
    TabDiretorios = CriarPaginaDiretorios();
    TabCabecalho = CriarPaginaCabecalho();
    TabAdicionais = CriarPaginaAdicionais();
    // The order of these tabs is relied on elsewhere: PaginaInicial and the help table in
    // PgConfigChange both count pages from 0 in this order.
    PgConfig->addTab(TabDiretorios, QStringLiteral("Diretórios"));
    PgConfig->addTab(TabCabecalho, QStringLiteral("Cabeçalho Geral"));
    PgConfig->addTab(TabAdicionais, QStringLiteral("Adicionais"));
    auto *lay = new QVBoxLayout(Conteudo);
    lay->setContentsMargins(10, 8, 10, 0);
    lay->addWidget(PgConfig);
    resize(720, 620);

    // Connected after the tabs were added, so adding the first one, which makes it current, does
    // not run the handler; FormCreate runs it by hand. The buttons and edits connected below are
    // created by the page builders, so these lines cannot move above them.
    connect(PgConfig, &QTabWidget::currentChanged, this, &TFormConfiguracoes::PgConfigChange);
    connect(BtnSelDirGeral, &QPushButton::clicked, this, &TFormConfiguracoes::BtnSelDirGeralClick);
    connect(BtnSelBackup, &QPushButton::clicked, this, &TFormConfiguracoes::BtnSelBackupClick);
    connect(BtnSelPDF, &QPushButton::clicked, this, &TFormConfiguracoes::BtnSelPDFClick);
    connect(BtnSelDOCX, &QPushButton::clicked, this, &TFormConfiguracoes::BtnSelDOCXClick);
    connect(BtnSelRTF, &QPushButton::clicked, this, &TFormConfiguracoes::BtnSelRTFClick);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFormConfiguracoes::BtnAlterarClick);
    connect(BtnAlterarBackground, &QPushButton::clicked, this, &TFormConfiguracoes::BtnAlterarBackgroundClick);
    connect(BtnRemover, &QPushButton::clicked, this, &TFormConfiguracoes::BtnRemoverClick);
    connect(BtnRemoverBackground, &QPushButton::clicked, this, &TFormConfiguracoes::BtnRemoverBackgroundClick);
    connect(BtnAutoCompletar, &QPushButton::clicked, this, &TFormConfiguracoes::BtnAutoCompletarClick);
    connect(EdtNomeMontadora, &QLineEdit::textChanged, this, &TFormConfiguracoes::EdtNomeMontadoraChange);
    connect(MemoConteudo, &QPlainTextEdit::textChanged, this, &TFormConfiguracoes::MemoConteudoChange);
}

// Builds the page of folders as a grid of three columns: caption, edit and picker button. The
// notes start in column 1, so they line up with the edits they explain.
QWidget *TFormConfiguracoes::CriarPaginaDiretorios()
{
    auto *p = new QWidget(PgConfig);
    p->setObjectName(QStringLiteral("TabDiretorios"));
    LblAtencao = CriarNota(
        p,
        QStringLiteral("ATENÇÃO! As mudanças ocasionadas nestes respectivos diretórios afetam o funcionamento do "
                       "sistema. Se estiver fazendo uma migração, tenha certeza que o mesmo está configurado "
                       "corretamente, com os arquivos locais já copiados. O mesmo vale se a configuração for em rede"),
        "color: #b00020; font-weight: bold;");
    LblAtencao->setObjectName(QStringLiteral("LblAtencao"));
    const QString dica = QStringLiteral("Selecionar Diretório");
    EdtDirGeral = CriarEdit(p, "EdtDirGeral");
    BtnSelDirGeral = CriarBotaoPasta(p, "BtnSelDirGeral", dica);
    LblExplicacaoDirGeral = CriarNota(
        p,
        QStringLiteral("Na pasta diretório geral, contem todas as subpastas principais para o funcionamento correto do "
                       "sistema. \n\nCaso seja feita alguma migração seja ela local ou de servidor, deverá ser "
                       "informada neste campo. Não modifique ou renomeie a estrutura das subspastas.\n\nÉ recomendável "
                       "manter a pasta principal como doc_geral."),
        "color: #44546a;");
    LblExplicacaoDirGeral->setObjectName(QStringLiteral("LblExplicacaoDirGeral"));
    EdtDirBackup = CriarEdit(p, "EdtDirBackup");
    BtnSelBackup = CriarBotaoPasta(p, "BtnSelBackup", dica);
    ChkRealizaBK = CriarCheck(p, "ChkRealizaBK", QStringLiteral("Ao sair do sistema, lembrar de fazer backup"));
    // The 120 seconds are plain text here: changing the label changes nothing in the timing of the
    // reminder.
    LblAvisoBackup
        = CriarNota(p, QStringLiteral("*O aviso acontece após 120 segundos do último backup na sessão do sistema"),
                    "color: #6b6b6b; font-style: italic;");
    LblAvisoBackup->setObjectName(QStringLiteral("LblAvisoBackup"));
    EdtDirOrcPDF = CriarEdit(p, "EdtDirOrcPDF");
    BtnSelPDF = CriarBotaoPasta(p, "BtnSelPDF", dica);
    EdtDirDocx = CriarEdit(p, "EdtDirDocx");
    BtnSelDOCX = CriarBotaoPasta(p, "BtnSelDOCX", dica);

    auto *grade = new QGridLayout(p);
    grade->setContentsMargins(14, 12, 14, 12);
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(8);
    // Only the column of the edits grows with the dialog, which leaves room for long paths.
    grade->setColumnStretch(1, 1);
    grade->addWidget(LblAtencao, 0, 0, 1, 3);
    LinhaPasta(grade, 1, p, QStringLiteral("Diretório Geral:"), EdtDirGeral, BtnSelDirGeral);
    grade->addWidget(LblExplicacaoDirGeral, 2, 1, 1, 2);
    LinhaPasta(grade, 3, p, QStringLiteral("Diretório Backup:"), EdtDirBackup, BtnSelBackup);
    grade->addWidget(ChkRealizaBK, 4, 1, 1, 2);
    grade->addWidget(LblAvisoBackup, 5, 1, 1, 2);
    LinhaPasta(grade, 6, p, QStringLiteral("Dir. Orc/Cotacao PDF:"), EdtDirOrcPDF, BtnSelPDF);
    LinhaPasta(grade, 7, p, QStringLiteral("Dir. Orc/Cotacao DOCX:"), EdtDirDocx, BtnSelDOCX);
    // Row 8 is empty and takes the spare height, so the rows above stay together at the top.
    grade->setRowStretch(8, 1);
    return p;
}

// Builds the page of the shared header: name and text at the left, logo at the right, and below
// them a preview that follows the typing through EdtNomeMontadoraChange and MemoConteudoChange.
QWidget *TFormConfiguracoes::CriarPaginaCabecalho()
{
    auto *p = new QWidget(PgConfig);
    p->setObjectName(QStringLiteral("TabCabecalho"));
    EdtNomeMontadora = CriarEdit(p, "EdtNomeMontadora");
    MemoConteudo = Criar<QPlainTextEdit>(p, "MemoConteudo");
    MemoConteudo->setMinimumHeight(110);
    BtnAutoCompletar = CriarBotao(p, "BtnAutoCompletar", QStringLiteral("Auto Completar"),
                                  QStringLiteral("Preenche o nome e o cabeçalho com os dados da empresa"));
    ImgLogotipo = CriarImagem(p, "ImgLogotipo", QSize(150, 75));
    ImgLogotipo->setToolTip(QStringLiteral("Preferenciamente 150 x 75"));
    BtnAlterar = CriarBotao(p, "BtnAlterar", QStringLiteral("Alterar Logotipo"));
    BtnRemover = CriarBotao(p, "BtnRemover", QStringLiteral("Remover Logotipo"));

    auto *campos = new QGridLayout;
    campos->setHorizontalSpacing(8);
    campos->setVerticalSpacing(6);
    campos->addWidget(CriarRotulo(p, "LblNomeMontadora", QStringLiteral("Nome Montadora:"), EdtNomeMontadora), 0, 0);
    campos->addWidget(EdtNomeMontadora, 1, 0);
    campos->addWidget(CriarRotulo(p, "LblCabecalho", QStringLiteral("Cabeçalho:"), MemoConteudo), 2, 0);
    campos->addWidget(MemoConteudo, 3, 0);
    // The trailing underscore is needed because auto is a keyword.
    auto *auto_ = new QHBoxLayout;
    auto_->addWidget(BtnAutoCompletar);
    auto_->addStretch();
    campos->addLayout(auto_, 4, 0);
    auto *logo = new QVBoxLayout;
    logo->setSpacing(6);
    logo->addWidget(ImgLogotipo, 0, Qt::AlignHCenter);
    logo->addWidget(BtnAlterar);
    logo->addWidget(BtnRemover);
    logo->addStretch();
    // Starts at row 1 and spans four rows, so the logo and its buttons stand beside the name edit,
    // the header caption, the memo and the Auto Completar button.
    campos->addLayout(logo, 1, 1, 4, 1);
    campos->setColumnStretch(0, 1);

    // The header as the reports print it.
    auto *previa = new QGroupBox(QStringLiteral("Pré-visualização"), p);
    previa->setObjectName(QStringLiteral("GrpPrevia"));
    LblInfoMontadora = Criar<QLabel>(previa, "LblInfoMontadora");
    LblInfoMontadora->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #1b3a6b;"));
    LblInfoConteudo = Criar<QLabel>(previa, "LblInfoConteudo");
    for (QLabel *l : {LblInfoMontadora, LblInfoConteudo}) {
        l->setWordWrap(true);
        l->setFixedWidth(LarguraPrevia);
        // Without this a QLabel guesses the format, and a header that contains something like
        // "<b>" would be shown as formatted text and not as typed.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    auto *lp = new QVBoxLayout(previa);
    lp->setSpacing(5);
    lp->addWidget(LblInfoMontadora);
    lp->addWidget(LblInfoConteudo);
    lp->addStretch();

    auto *lay = new QVBoxLayout(p);
    lay->setContentsMargins(14, 12, 14, 12);
    lay->addLayout(campos);
    // The stretch factor gives the page's spare height to the preview and leaves the fields at
    // their own size.
    lay->addWidget(previa, 1);
    return p;
}

// Builds the page of the remaining options. The background buttons sit in a group of their own,
// and the cover letter row reuses the folder button with a file picker behind it.
QWidget *TFormConfiguracoes::CriarPaginaAdicionais()
{
    auto *p = new QWidget(PgConfig);
    p->setObjectName(QStringLiteral("TabAdicionais"));
    auto *fundo = new QGroupBox(QStringLiteral("Background Tela Principal"), p);
    fundo->setObjectName(QStringLiteral("GrpBackground"));
    ImgBackground = CriarImagem(fundo, "ImgBackground", QSize(200, 110));
    BtnAlterarBackground = CriarBotao(fundo, "BtnAlterarBackground", QStringLiteral("Alterar Background"));
    BtnRemoverBackground = CriarBotao(fundo, "BtnRemoverBackground", QStringLiteral("Remover Background"));
    auto *botoesFundo = new QVBoxLayout;
    botoesFundo->addWidget(BtnAlterarBackground);
    botoesFundo->addWidget(BtnRemoverBackground);
    botoesFundo->addStretch();
    auto *lf = new QHBoxLayout(fundo);
    lf->addWidget(ImgBackground);
    lf->addLayout(botoesFundo);
    lf->addStretch();

    ChkAtualizar = CriarCheck(p, "ChkAtualizar", QStringLiteral("Verificar atualizações ao iniciar o programa"));
    ChkNotificacao
        = CriarCheck(p, "ChkNotificacao", QStringLiteral("Abrir central de notificações ao iniciar o programa"));
    ChkAtivarUsuariosRede
        = CriarCheck(p, "ChkAtivarUsuariosRede", QStringLiteral("Ativar contagem de usuários em rede"));

    auto *pdf = new QGroupBox(QStringLiteral("PDF"), p);
    pdf->setObjectName(QStringLiteral("GrpPDF"));
    // Check boxes in a group box do not exclude one another, so this one and ChkOtimizar can both
    // be ticked; OK stores each as it stands.
    ChkComprimir = CriarCheck(pdf, "ChkComprimir", QStringLiteral("Comprimir arquivos PDF (reduzir qualidade)"));
    ChkOtimizar = CriarCheck(pdf, "ChkOtimizar", QStringLiteral("Otimizar para maior qualidade"));
    SpnEdtQualidade = Criar<QSpinBox>(pdf, "SpnEdtQualidade");
    DefinirTag(SpnEdtQualidade, 1); // keeps its own range when the form takes the common look
    // The spin box clamps what it is given: a stored quality of 0 shows as 1 and one of 150 as
    // 100, and OK then stores the clamped number. Set before FormShow fills in the value.
    SpnEdtQualidade->setRange(1, 100);
    SpnEdtQualidade->setFixedWidth(80);
    auto *qualidade = new QHBoxLayout;
    qualidade->addWidget(SpnEdtQualidade);
    qualidade->addWidget(new QLabel(QStringLiteral("% qualidade"), pdf));
    qualidade->addStretch();
    auto *lpdf = new QVBoxLayout(pdf);
    lpdf->addWidget(ChkComprimir);
    lpdf->addWidget(ChkOtimizar);
    lpdf->addLayout(qualidade);

    EdtCartaApresentacao = CriarEdit(p, "EdtCartaApresentacao");
    BtnSelRTF = CriarBotaoPasta(p, "BtnSelRTF", QStringLiteral("Selecionar Arquivo RTF"));
    auto *carta = new QGridLayout;
    carta->setHorizontalSpacing(8);
    carta->addWidget(
        CriarRotulo(p, "LblCartaApresentacao", QStringLiteral("Carta Apresentação Empresa:"), EdtCartaApresentacao), 0,
        0, 1, 2);
    carta->addWidget(EdtCartaApresentacao, 1, 0);
    carta->addWidget(BtnSelRTF, 1, 1);
    carta->addWidget(CriarNota(p, QStringLiteral("*apenas para orçamento"), "color: #6b6b6b; font-style: italic;"), 2,
                     0, 1, 2);

    auto *lay = new QVBoxLayout(p);
    lay->setContentsMargins(14, 12, 14, 12);
    lay->setSpacing(8);
    lay->addWidget(fundo);
    lay->addWidget(ChkAtualizar);
    lay->addWidget(ChkNotificacao);
    lay->addWidget(ChkAtivarUsuariosRede);
    lay->addWidget(pdf);
    lay->addLayout(carta);
    lay->addStretch();
    return p;
}

void TFormConfiguracoes::FormCreate()
{
    TFormDialogoGenerico::FormCreate();
    // An out-of-range request lands on the nearest page: with three tabs the limit is 2, so 7
    // opens page 2 and -1 opens page 0.
    PgConfig->setCurrentIndex(qBound(0, PaginaInicial, PgConfig->count() - 1));
    // Called by hand because currentChanged is not emitted when the page asked for is already the
    // current one, as with page 0.
    PgConfigChange();
}

void TFormConfiguracoes::FormShow()
{
    TConfigSys &c = ConfigSys();
    // Reloaded before the fields are filled, so they start from what is stored and not from what
    // the object held since an earlier load.
    c.CarregarConfig(true);
    EdtDirGeral->setText(c.DirDocGeral);
    EdtDirBackup->setText(c.DiretorioBackup);
    ChkRealizaBK->setChecked(c.PerguntarBackup);
    EdtDirOrcPDF->setText(c.DiretorioOrcPDF);
    EdtDirDocx->setText(c.DiretorioOrcDOCX);
    // Setting the text runs the change handlers, so the preview already follows while the fields
    // are being filled.
    EdtNomeMontadora->setText(c.NomeMontadora);
    MemoConteudo->setPlainText(c.Cabecalho);
    ChkAtualizar->setChecked(c.AtualizarIniciar);
    ChkNotificacao->setChecked(c.NotificarIniciar);
    ChkAtivarUsuariosRede->setChecked(c.AtualizarQtdeConectadoRede);
    ChkComprimir->setChecked(c.ComprimirPDF);
    ChkOtimizar->setChecked(c.OtimizarPDF);
    SpnEdtQualidade->setValue(c.QualidadePDF);
    EdtCartaApresentacao->setText(c.CartaApresentacaoRTF);
    // At this point the member holds the bare file name from the settings. After a new choice it
    // holds a full path, and BtnOKClick accepts both forms.
    ArqLogo = c.ImgLogo;
    ArqBackground = c.ImgArqBackground;
    // The folder and the name are joined as they are, so DiretorioImgLogotipo has to end with a
    // separator. With no name an empty path is passed, which means no picture and not a missing
    // one.
    MostrarImagem(ImgLogotipo, ArqLogo.isEmpty() ? QString() : c.DiretorioImgLogotipo + ArqLogo, QString());
    MostrarImagem(ImgBackground, ArqBackground.isEmpty() ? QString() : c.DiretorioImgLogotipo + ArqBackground,
                  FundoPadrao);
    // The starting point for the comparison at OK. It is read back from the edit, so an untouched
    // field gives exactly the same text.
    DirDocGeralTemp = EdtDirGeral->text();
    // textChanged is not emitted when the text set equals the present one, as with an empty name
    // in a new dialog. This call brings the preview up to date in that case too.
    EdtNomeMontadoraChange();
}

// Ends in one of three ways: the file's picture, the fallback's picture, or a label without
// picture that carries a note if a file was expected. It changes the control alone, not ArqLogo or
// ArqBackground.
void TFormConfiguracoes::MostrarImagem(QLabel *imagem, const QString &arquivo, const QString &padrao)
{
    QPixmap p;
    // A picture that went missing (or was never a picture) must not keep the user from
    // fixing it here: the fallback shows and the stored name stays until changed.
    const bool ausente = !arquivo.isEmpty() && !p.load(arquivo);
    // True only when a path was given and could not be loaded; an empty path is the ordinary case
    // of no picture.
    if (ausente) {
        qCWarning(lcForms).noquote() << "Configurações: imagem não encontrada ou ilegível:"
                                     << QDir::toNativeSeparators(arquivo);
        imagem->setToolTip(QStringLiteral("Imagem não encontrada: %1").arg(QDir::toNativeSeparators(arquivo)));
    } else if (imagem == ImgLogotipo) {
        // Puts the size advice back, since an earlier failed load may have replaced it with the
        // path of the missing file.
        imagem->setToolTip(QStringLiteral("Preferenciamente 150 x 75"));
    } else {
        imagem->setToolTip(QString());
    }
    // With a missing background the fallback is shown while the hint still names the file that
    // could not be loaded.
    if (p.isNull() && !padrao.isEmpty())
        p.load(padrao);
    if (p.isNull()) {
        // A label shows either a picture or a text, so the old picture goes before the note is
        // set; with nothing to report the text is empty too.
        imagem->setPixmap(QPixmap());
        imagem->setText(ausente ? QStringLiteral("Imagem não encontrada") : QString());
        return;
    }
    // The 4 pixels leave 2 on each side. In the logo's control of 150 x 75 the room is 146 x 71,
    // so a picture of 150 x 75 becomes 142 x 71 and one of 300 x 300 becomes 71 x 71. Small
    // pictures are enlarged in the same way.
    imagem->setPixmap(p.scaled(imagem->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFormConfiguracoes::PgConfigChange()
{
    // Same order as the addTab calls in the constructor.
    static const int contextos[] = {AjudaDiretorios, AjudaCabecalho, AjudaAdicionais};
    const int pagina = PgConfig->currentIndex();
    // The index is -1 when there is no current page. A fourth tab would need an entry in the table
    // and a higher limit here; until then it would keep the help topic of the page shown before.
    if (pagina >= 0 && pagina < 3)
        HelpContext = contextos[pagina];
}

// ---- folders and files ----

void TFormConfiguracoes::SelecionarPastaEdit(QLineEdit *edit)
{
    // The answer goes into its own variable, so when no folder is chosen the edit keeps what was
    // typed.
    QString pasta;
    if (SelecionarPasta(edit->text(), pasta))
        edit->setText(pasta);
}

void TFormConfiguracoes::BtnSelDirGeralClick()
{
    SelecionarPastaEdit(EdtDirGeral);
}

void TFormConfiguracoes::BtnSelBackupClick()
{
    SelecionarPastaEdit(EdtDirBackup);
}

void TFormConfiguracoes::BtnSelPDFClick()
{
    SelecionarPastaEdit(EdtDirOrcPDF);
}

void TFormConfiguracoes::BtnSelDOCXClick()
{
    SelecionarPastaEdit(EdtDirDocx);
}

void TFormConfiguracoes::BtnSelRTFClick()
{
    QString arquivo;
    // The letter is kept as the path of the chosen file, where it lies; unlike the pictures it is
    // not copied.
    if (Dialogos().AbrirArquivo(this, QStringLiteral("Selecionar Arquivo RTF"),
                                QStringLiteral("Arquivo RTF (*.rtf)|*.rtf"), arquivo))
        EdtCartaApresentacao->setText(arquivo);
}

// ---- pictures ----

bool TFormConfiguracoes::CopiarImagem(const QString &origem, const QString &prefixo, QString &destino)
{
    // Taken from the settings object, which edits on the pages do not change before OK. A picture
    // chosen after typing a new data folder therefore still goes to the folder in use now.
    const QString pasta = ConfigSys().DiretorioImgLogotipo;
    QString nome;
    if (!CopiarAnexoParaPasta(origem, prefixo, pasta, nome))
        return false;
    // The caller's variable is set only once the copy exists; on failure it stays untouched.
    destino = ComSeparador(pasta) + nome;
    return true;
}

QString TFormConfiguracoes::EscolherImagem(const QString &prefixo)
{
    QString origem;
    // Cancelling is no failure: it returns empty without a message, while the two failures below
    // tell the user first.
    if (!Dialogos().AbrirArquivo(this, QStringLiteral("Selecionar Imagem"), FiltroImagens, origem))
        return QString();
    // Checked before copying: a file that is no picture would only fail later, in the reports.
    QImageReader leitor(origem);
    // This recognises the format without decoding the whole picture. A damaged file can still
    // pass, and MostrarImagem then shows its note for it.
    if (!leitor.canRead()) {
        MsgFalha(Titulo, QStringLiteral("A imagem escolhida não pôde ser usada."),
                 QStringLiteral("o arquivo %1 não é uma imagem que o sistema consiga abrir (%2)")
                     .arg(QDir::toNativeSeparators(origem), leitor.errorString()),
                 msgAtencao);
        return QString();
    }
    QString destino;
    if (!CopiarImagem(origem, prefixo, destino)) {
        MsgFalha(Titulo, QStringLiteral("Não foi possível copiar a imagem para a pasta de logotipos."), UltimaFalha());
        return QString();
    }
    return destino;
}

void TFormConfiguracoes::BtnAlterarClick()
{
    const QString arquivo = EscolherImagem(QString::fromLatin1(PrefixoLogotipo));
    // Cancelled or already reported: the present picture stays both in the member and on screen.
    if (arquivo.isEmpty())
        return;
    // The copy is already in the logo folder, but the settings object learns its name at OK.
    ArqLogo = arquivo;
    MostrarImagem(ImgLogotipo, ArqLogo, QString());
}

void TFormConfiguracoes::BtnAlterarBackgroundClick()
{
    const QString arquivo = EscolherImagem(QString::fromLatin1(PrefixoBackground));
    if (arquivo.isEmpty())
        return;
    ArqBackground = arquivo;
    MostrarImagem(ImgBackground, ArqBackground, FundoPadrao);
}

void TFormConfiguracoes::BtnRemoverClick()
{
    // The file stays in the folder: only the setting lets go of it.
    ArqLogo.clear();
    // With neither file nor fallback the control goes blank.
    MostrarImagem(ImgLogotipo, QString(), QString());
}

void TFormConfiguracoes::BtnRemoverBackgroundClick()
{
    // An empty name means the built-in picture, which the next line shows at once.
    ArqBackground.clear();
    MostrarImagem(ImgBackground, QString(), FundoPadrao);
}

// ---- header ----

void TFormConfiguracoes::BtnAutoCompletarClick()
{
    TCabecalhoMontadora c;
    try {
        c = CabecalhoMontadoraGravada();
    } catch (const std::exception &e) {
        MsgFalha(Titulo, QStringLiteral("Não foi possível ler os dados da empresa."), CausaErro(e));
        return;
    }
    // The fields are touched only after the read succeeded, so a failure above leaves what the
    // user had typed.
    MemoConteudo->clear();
    EdtNomeMontadora->setText(c.Nome);
    // Joined with a line feed between the lines and none after the last: "A" and "B" give two
    // lines, not three. As with typed text, nothing is stored before OK.
    MemoConteudo->setPlainText(c.Linhas.join(QLatin1Char('\n')));
}

// Refreshes both preview labels, so one call is enough for FormShow. The handlers write to labels
// and not back to the edits, so they cannot set each other off.
void TFormConfiguracoes::EdtNomeMontadoraChange()
{
    LblInfoMontadora->setText(EdtNomeMontadora->text());
    MemoConteudoChange();
}

void TFormConfiguracoes::MemoConteudoChange()
{
    LblInfoConteudo->setText(MemoConteudo->toPlainText());
}

// ---- OK ----

void TFormConfiguracoes::BtnOKClick()
{
    TConfigSys &c = ConfigSys();
    // A full copy taken before the first assignment. c refers to the shared object that the rest
    // of the program reads, so without the copy a failed save would leave unsaved values in use.
    const TConfigSys anterior = c;
    c.DirDocGeral = EdtDirGeral->text();
    c.DiretorioBackup = EdtDirBackup->text();
    c.PerguntarBackup = ChkRealizaBK->isChecked();
    c.DiretorioOrcPDF = EdtDirOrcPDF->text();
    c.DiretorioOrcDOCX = EdtDirDocx->text();
    c.NomeMontadora = EdtNomeMontadora->text();
    c.Cabecalho = MemoConteudo->toPlainText();
    // Only the file name is stored. A full path such as "C:/x/logo.png" becomes "logo.png", and a
    // bare name that was not changed passes through as it is.
    c.ImgLogo = ArqLogo.isEmpty() ? QString() : QFileInfo(ArqLogo).fileName();
    c.ImgArqBackground = ArqBackground.isEmpty() ? QString() : QFileInfo(ArqBackground).fileName();
    c.AtualizarIniciar = ChkAtualizar->isChecked();
    c.NotificarIniciar = ChkNotificacao->isChecked();
    c.AtualizarQtdeConectadoRede = ChkAtivarUsuariosRede->isChecked();
    c.ComprimirPDF = ChkComprimir->isChecked();
    c.OtimizarPDF = ChkOtimizar->isChecked();
    c.QualidadePDF = SpnEdtQualidade->value();
    c.CartaApresentacaoRTF = EdtCartaApresentacao->text();

    // The shared table first: when the database refuses, the file (and with it a new data folder)
    // is left as it was. A store that failed was told with its cause; the dialog stays with the
    // user's values, nothing restarts, and the settings object goes back to what is stored.
    if (!c.SalvarConfigRel() || !c.SalvarConfig(false)) {
        // The copy brings back the values from before OK. The reload that follows matters when the
        // first save went through and the second did not: the table then already holds the new
        // header, which the copy does not have.
        c = anterior;
        try {
            c.CarregarConfig(true);
        } catch (const std::exception &e) {
            // Just logged, as the failure that counts was already told; the object then keeps the
            // earlier values as far as the reload left them.
            qCWarning(lcForms).noquote() << "Configurações: releitura após falha:" << CausaErro(e);
        }
        // Leaves without accept, so the dialog stays open and OK can be tried again.
        return;
    }
    c.CarregarConfig(true);

    // Compared in normalised form, so adding a closing separator to the same folder does not
    // restart the program.
    if (PastaNormalizada(EdtDirGeral->text()) != PastaNormalizada(DirDocGeralTemp)) {
        TKVMsgBox::Msg(QStringLiteral("Sistema"),
                       QStringLiteral("Como houve alteração no diretório geral, o software vai ser reiniciado."),
                       msgAtencao);
        ReiniciarSistema();
    }
    // Also reached after a restart was asked for, if ReiniciarSistema returns.
    accept();
}
