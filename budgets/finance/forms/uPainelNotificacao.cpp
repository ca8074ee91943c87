/*
 * Shows the notification list as a panel laid over the right side of the main window, with a
 * separate widget behind it as its shadow. The free functions at the end find or create the one
 * panel of a window and forward to it. Opening positions the panel, shows it and loads the rows;
 * closing hides it and destroys the shadow, so the shadow exists only between the two. An event
 * filter on the window keeps the panel in place, and a double click uses the row's stored type and
 * key to choose an editor, then reloads if something changed.
 */
#include "budgets/finance/forms/uPainelNotificacao.h"

#include "budgets/finance/uNotificacoes.h"
#include "budgets/finance/uAbrirConta.h"
#include "core/dtmPrincipal.h"
#include "core/forms/frmTavoliteApp.h"
#include "core/forms/uImagemPrincipal.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/uErros.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLoading.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "core/uTiposForm.h"
#include "platform/ImageList.h"
#include "registries/forms/frmCadProduto.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace {

constexpr int AjudaNotificacao = 154;
constexpr int LarguraPainel = 430;
constexpr int Margem = 10;
constexpr int DeslocamentoSombra = 3;
const QColor CorAlerta(0xFF, 0xA6, 0xA6); // $00A6A6FF
const QColor CorSombra(0xD2, 0xD2, 0xD2); // $00D2D2D2

// Grid positions, in the order given to DefinirColunas. Carregar loops from ColLink to
// ColSubDetalhe, so these must remain the first and last.
enum { ColLink, ColImg, ColDescricao, ColTipo, ColSubDetalhe };

// Serves as the object name, as the key findChild uses to locate the panel, and as the #PnNotifica
// selector in the style sheet. All of them have to change together.
const char NomePainel[] = "PnNotifica";

QToolButton *BotaoImagem(QWidget *pai, const char *nome, const QString &dica, int imagem)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setIcon(dtmPrincipal().ImgLista24.icon(imagem));
    b->setIconSize(QSize(20, 20));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The area the panel covers: the main window's background picture, or the whole window.
QRect AreaJanela(QWidget *janela)
{
    // The panel is a child of the window, so the picture's position is translated into window
    // coordinates. The fallbacks below are already expressed in them.
    if (auto *app = qobject_cast<TTavoliteApp *>(janela); app && app->ImgLogo)
        return QRect(app->ImgLogo->mapTo(janela, QPoint(0, 0)), app->ImgLogo->size());
    if (auto *principal = qobject_cast<QMainWindow *>(janela); principal && principal->centralWidget())
        return principal->centralWidget()->geometry();
    return janela->rect();
}

} // namespace

TPainelNotificacao::TPainelNotificacao(QWidget *janela)
    : QFrame(janela)
{
    setObjectName(QString::fromLatin1(NomePainel));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#PnNotifica { background: white; border: 1px solid #9aa9bb; }"
                                 "#PnTitulo { background: #1F3A5F; }"
                                 "#PnTitulo QLabel { color: white; font-weight: bold; }"
                                 "#PnNaoItemNotificacao { color: #6B7380; font-size: 13pt; }"));

    PnTitulo = new QWidget(this);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    // Lets the plain QWidget draw the background that its style sheet rule gives it.
    PnTitulo->setAttribute(Qt::WA_StyledBackground);
    PnTitulo->setFixedHeight(34);
    LblTitulo = new QLabel(QStringLiteral("ALERTA DE NOTIFICAÇÃO"), PnTitulo);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    ImgAjuda = BotaoImagem(PnTitulo, "ImgAjuda", QStringLiteral("Ajuda"), 62);
    ImgSair = BotaoImagem(PnTitulo, "ImgSair", QStringLiteral("Fechar"), 19);
    auto *titulo = new QHBoxLayout(PnTitulo);
    titulo->setContentsMargins(10, 0, 4, 0);
    titulo->setSpacing(2);
    titulo->addWidget(LblTitulo, 1);
    titulo->addWidget(ImgAjuda);
    titulo->addWidget(ImgSair);

    NxGridNotificacao = new QTableWidget(this);
    NxGridNotificacao->setObjectName(QStringLiteral("NxGridNotificacao"));
    DefinirColunas(NxGridNotificacao, {{QStringLiteral("NxColLink"), QString(), tcInteiro, 0, false},
                                       {QStringLiteral("NxColImg"), QString(), tcImagem, 36, true,
                                        &dtmPrincipal().ImgLista24},
                                       {QStringLiteral("NxColDescricao"), QStringLiteral(" Informativo"), tcTexto, 0},
                                       {QStringLiteral("NxColTipo"), QString(), tcTexto, 0, false},
                                       {QStringLiteral("NxColSubDetalhe"), QString(), tcTexto, 0, false}});
    NxGridNotificacao->setWordWrap(true);
    NxGridNotificacao->setTextElideMode(Qt::ElideNone);
    // Rows do not grow with their text: wrapped descriptions have a fixed 80 pixels.
    NxGridNotificacao->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    NxGridNotificacao->verticalHeader()->setDefaultSectionSize(80);
    NxGridNotificacao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NxGridNotificacao->setFrameShape(QFrame::NoFrame);
    NxGridNotificacao->setContextMenuPolicy(Qt::CustomContextMenu);

    PMNotificacao = new QMenu(this);
    PMNotificacao->setObjectName(QStringLiteral("PMNotificacao"));
    F1 = PMNotificacao->addAction(QStringLiteral("Fechar Notificação"));
    F1->setObjectName(QStringLiteral("F1"));
    a4 = PMNotificacao->addAction(QStringLiteral("Atualizar Informações"));
    a4->setObjectName(QStringLiteral("a4"));

    // Over the list, so that the empty state reads in the middle of the panel.
    PnNaoItemNotificacao = new QLabel(QStringLiteral("Não há itens\npara notificação :)"), NxGridNotificacao);
    PnNaoItemNotificacao->setObjectName(QStringLiteral("PnNaoItemNotificacao"));
    PnNaoItemNotificacao->setAlignment(Qt::AlignCenter);
    // Stays hidden until a load has finished and found no rows.
    PnNaoItemNotificacao->hide();

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(1, 1, 1, 1);
    lay->setSpacing(0);
    lay->addWidget(PnTitulo);
    lay->addWidget(NxGridNotificacao, 1);

    connect(ImgSair, &QToolButton::clicked, this, &TPainelNotificacao::FecharNotificacao);
    connect(ImgAjuda, &QToolButton::clicked, this, [] { ExibirAjuda(AjudaNotificacao); });
    connect(F1, &QAction::triggered, this, &TPainelNotificacao::FecharNotificacao);
    // Goes through a full close and open, so refreshing also rebuilds the shadow and positions the
    // panel again.
    connect(a4, &QAction::triggered, this, [this] {
        FecharNotificacao();
        AbrirNotificacao();
    });
    // A scroll area reports this point in viewport coordinates, so the viewport, not the grid, has
    // to map it to the screen.
    connect(NxGridNotificacao, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PMNotificacao->popup(NxGridNotificacao->viewport()->mapToGlobal(p)); });
    connect(NxGridNotificacao, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { NxGridNotificacaoCellDblClick(); });

    hide();
    // The window's events move the panel and the grid's events resize the empty-list label. The
    // filters go in at the end, once the widgets that eventFilter touches exist.
    janela->installEventFilter(this);
    NxGridNotificacao->installEventFilter(this);
}

bool TPainelNotificacao::Aberto() const
{
    // isHidden() reflects only the panel's own hide and show. isVisible() would also answer false
    // whenever the main window itself is hidden.
    return !isHidden();
}

bool TPainelNotificacao::eventFilter(QObject *objeto, QEvent *evento)
{
    // LayoutRequest is handled as well because the area inside the window can change without the
    // window being resized. The event is only observed and still goes on to its target.
    if (evento->type() == QEvent::Resize || evento->type() == QEvent::LayoutRequest) {
        if (objeto == parent())
            Posicionar();
        else if (objeto == NxGridNotificacao)
            PnNaoItemNotificacao->setGeometry(NxGridNotificacao->rect());
    }
    return QFrame::eventFilter(objeto, evento);
}

// Computes the panel's rectangle from the free area. For an area 1000 wide starting at 0, right()
// is 999, so x is 999 - 10 - 3 - 430 + 1 = 557: the panel ends at 986, its shadow at 989, and 10
// pixels remain free. A height of 600 gives 577 by the same reasoning, and the panel is never
// lower than 120.
void TPainelNotificacao::Posicionar()
{
    auto *janela = parentWidget();
    const QRect area = AreaJanela(janela);
    // Anchored to the top, the right and the bottom of the area, with room for the shadow.
    const QRect r(area.right() - Margem - DeslocamentoSombra - LarguraPainel + 1, area.top() + Margem, LarguraPainel,
                  qMax(120, area.height() - 2 * Margem - DeslocamentoSombra));
    setGeometry(r);
    if (Sombra)
        Sombra->setGeometry(r.translated(DeslocamentoSombra, DeslocamentoSombra));
    PnNaoItemNotificacao->setGeometry(NxGridNotificacao->rect());
}

void TPainelNotificacao::AbrirNotificacao()
{
    // Opening a panel that is already open keeps the existing shadow and just reloads the list.
    if (!Sombra) {
        Sombra = new QWidget(parentWidget());
        Sombra->setObjectName(QStringLiteral("Sombra"));
        Sombra->setAutoFillBackground(true);
        QPalette p = Sombra->palette();
        p.setColor(QPalette::Window, CorSombra);
        Sombra->setPalette(p);
    }
    // Comes after the shadow is made, because Posicionar places the shadow only if there is one.
    Posicionar();
    Sombra->show();
    show();
    // The shadow is raised first and the panel second, which puts both above the window's other
    // children and the panel above its shadow.
    Sombra->raise();
    raise();
    // Loading comes after show(), so the panel is already open while the rows are being read.
    Carregar();
    DefinirLegendaA1(QStringLiteral("Fechar Notificação"));
}

void TPainelNotificacao::Carregar()
{
    TLoading espera;
    espera.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
    NxGridNotificacao->setUpdatesEnabled(false);
    // Old rows go before the read, so a failure leaves an empty list rather than outdated lines.
    NxGridNotificacao->setRowCount(0);
    QVector<TNotificacao> linhas;
    QString falha;
    try {
        // Payables and receivables only for whoever may see the finance.
        linhas = ListarNotificacoes(UsuarioLogado().VerificarPermissao(paFinanceiroAcesso));
    } catch (const std::exception &e) {
        // The cause is only kept here. The message waits until the grid repaints again and the
        // loading notice is closed, so that it does not appear under that notice.
        falha = CausaErro(e);
    }
    NxGridNotificacao->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const TNotificacao &n = linhas.at(i);
        // setRowCount creates no items, so each cell gets one before the setters below fill it.
        // The grid owns them and frees them when the rows are removed.
        for (int c = ColLink; c <= ColSubDetalhe; ++c)
            NxGridNotificacao->setItem(i, c, new QTableWidgetItem);
        DefinirCelulaInteiro(NxGridNotificacao, ColLink, n.Link, i);
        DefinirCelulaInteiro(NxGridNotificacao, ColImg, n.Imagem, i);
        // The grid breaks lines at "\n"; the text keeps its own "\r\n" in the model.
        DefinirCelulaTexto(NxGridNotificacao, ColDescricao, QString(n.Descricao).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), i);
        DefinirCelulaTexto(NxGridNotificacao, ColTipo, n.Tipo, i);
        DefinirCelulaTexto(NxGridNotificacao, ColSubDetalhe, n.SubDetalhe, i);
        if (n.Alerta)
            ColorirLinha(NxGridNotificacao, i, CorAlerta);
    }
    NxGridNotificacao->setUpdatesEnabled(true);
    PnNaoItemNotificacao->setVisible(NxGridNotificacao->rowCount() == 0);
    espera.Close();
    if (!falha.isEmpty())
        MsgFalha(lcFinance(), QStringLiteral("Notificação"),
                 QStringLiteral("Não foi possível ler as informações das notificações."), falha, msgErro);
}

void TPainelNotificacao::FecharNotificacao()
{
    hide();
    // Deleting a null pointer does nothing, so closing a closed panel is harmless. The pointer
    // must then be cleared, because AbrirNotificacao and Posicionar both use it to tell whether a
    // shadow exists.
    delete Sombra;
    Sombra = nullptr;
    DefinirLegendaA1(QStringLiteral("Abrir Notificação"));
}

void TPainelNotificacao::DefinirLegendaA1(const QString &legenda)
{
    // In a window of another class, or before A1 exists, there is no caption to change and the
    // call does nothing.
    if (auto *app = qobject_cast<TTavoliteApp *>(parentWidget()); app && app->A1)
        app->A1->setText(legenda);
}

void TPainelNotificacao::NxGridNotificacaoCellDblClick()
{
    const int linha = LinhaSelecionada(NxGridNotificacao);
    if (NxGridNotificacao->rowCount() == 0 || linha < 0)
        return;
    // Key and type come from columns the user does not read. The type decides which editor opens
    // and therefore which table the key belongs to; a type without a branch below opens nothing.
    const int id = CelulaInteiro(NxGridNotificacao, ColLink, linha);
    const QString tipo = CelulaTexto(NxGridNotificacao, ColTipo, linha);
    QWidget *janela = parentWidget();
    bool alterado = false;
    if (tipo == QLatin1String("ORCAMENTO")) {
        // Budgets and products check their right here. Accounts do not, because AbrirConta makes
        // that check itself.
        if (!PermissaoConcedida(paOrcamentoEditar))
            return;
        TParamNovoOrcamento p;
        p.OrcamentoID = id;
        AbrirFormulario(QStringLiteral("TFormNovoOrcamento"), janela, p);
        alterado = p.RegistroAlterado;
    } else if (tipo == QLatin1String("CONTAS")) {
        // The sub-detail of an account row holds its code, from which AbrirConta chooses the
        // payable or the receivable form.
        const QString codigo = CelulaTexto(NxGridNotificacao, ColSubDetalhe, linha);
        alterado = AbrirConta(janela, codigo, id);
    } else if (tipo == QLatin1String("PRODUTO")) {
        if (!PermissaoConcedida(paProdutoEditar))
            return;
        TFormCadProduto form(janela);
        form.Status = mEditar;
        form.IDProduto = id;
        ExecutarModal(form);
        alterado = form.RegistroAlterado;
    }
    // Without a saved change the list still holds, so the database is not read again and the
    // selection stays.
    if (alterado) {
        FecharNotificacao();
        AbrirNotificacao();
    }
}

TPainelNotificacao *PainelNotificacao(QWidget *janela)
{
    // Searching direct children only, by name and type, makes repeated calls return the same
    // panel. A new one belongs to the window, which deletes it.
    if (auto *p = janela->findChild<TPainelNotificacao *>(QString::fromLatin1(NomePainel), Qt::FindDirectChildrenOnly))
        return p;
    return new TPainelNotificacao(janela);
}

void AbrirNotificacao(QWidget *janela)
{
    PainelNotificacao(janela)->AbrirNotificacao();
}

void FecharNotificacao(QWidget *janela)
{
    // This also goes through PainelNotificacao, so closing in a window that has no panel yet
    // creates one, hidden.
    PainelNotificacao(janela)->FecharNotificacao();
}

bool NotificacaoVisivel(QWidget *janela)
{
    // Searches without creating, so that merely asking does not add a panel to the window.
    auto *p = janela->findChild<TPainelNotificacao *>(QString::fromLatin1(NomePainel), Qt::FindDirectChildrenOnly);
    return p && p->Aberto();
}

void AtualizarNotificacao(QWidget *janela)
{
    // The null test must come first, since NotificacaoVisivel dereferences the window.
    if (!janela || !NotificacaoVisivel(janela))
        return;
    FecharNotificacao(janela);
    AbrirNotificacao(janela);
}
