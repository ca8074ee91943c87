/*
 * Shows the command table as a tabbed toolbar whose pages are filled on demand. The constructor
 * adds an empty page per tab and builds the first; CriarPagina builds another when its tab becomes
 * current, or when Botao needs a button not made yet. FCriadas remembers which pages are done,
 * FBotoes finds a button by command name, and FHabilitados keeps enabled states even for buttons
 * that do not exist yet. A click only emits ComandoAcionado with the command's name; running it is
 * left to the receiver.
 */
#include "core/forms/uFaixaComandos.h"

#include "core/dtmPrincipal.h"
#include "platform/ImageList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every tab has the same weight, selected or not, so choosing one never moves the others.
const char *EstiloFaixa = R"(
TFaixaComandos::pane { background: #f7f9fc; border: none; border-top: 1px solid #c5d1df;
                       border-bottom: 1px solid #c5d1df; top: -1px; }
TFaixaComandos > QTabBar { background: #1d4f86; }
TFaixaComandos > QTabBar::tab { color: #e8f0fa; background: transparent; border: none;
                                padding: 7px 20px 7px 20px; margin: 4px 1px 0px 1px; font-size: 10pt;
                                font-weight: 600; }
TFaixaComandos > QTabBar::tab:first { margin-left: 8px; }
TFaixaComandos > QTabBar::tab:hover:!selected { background: #2b64a3; }
TFaixaComandos > QTabBar::tab:selected { color: #1d4f86; background: #f7f9fc;
                                         border-top-left-radius: 3px; border-top-right-radius: 3px; }
#PaginaFaixa { background: #f7f9fc; }
QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 4px 6px 3px 6px;
              color: #1f2d3d; font-size: 9pt; }
QToolButton:hover { background: #dde9f7; border-color: #a9c6e8; }
QToolButton:pressed { background: #c4daf2; border-color: #7fa8d6; }
QToolButton:disabled { color: #9aa5b1; }
#LegendaGrupo { color: #5b6b7d; font-size: 8pt; }
#DivisorGrupo { color: #d3dbe5; }
)";

} // namespace

TFaixaComandos::TFaixaComandos(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("AdvBarraFerramenta"));
    setDocumentMode(true);
    setUsesScrollButtons(true);
    // Set after setDocumentMode(true), which itself changes the bar's base and expanding settings
    // and would undo these two lines if called later.
    tabBar()->setDrawBase(false);
    tabBar()->setExpanding(false);
    setStyleSheet(QString::fromUtf8(EstiloFaixa));
    for (const QString &pagina : PaginasPrincipal()) {
        auto *w = new QWidget(this);
        w->setObjectName(QStringLiteral("PaginaFaixa"));
        w->setAttribute(Qt::WA_StyledBackground);
        auto *lay = new QHBoxLayout(w);
        lay->setContentsMargins(8, 6, 8, 4);
        lay->setSpacing(6);
        addTab(w, pagina);
    }
    // Sized once all tabs are in: CriarPagina checks its index against this vector and ignores
    // pages beyond it.
    FCriadas.fill(false, count());
    connect(this, &QTabWidget::currentChanged, this, &TFaixaComandos::CriarPagina);
    setCurrentIndex(0);
    // Called directly because tab 0 is already current after the first addTab, so
    // setCurrentIndex(0) emits no currentChanged.
    CriarPagina(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QToolButton *TFaixaComandos::Botao(const QString &nome) const
{
    if (QToolButton *b = FBotoes.value(nome, nullptr))
        return b;
    // Building pages late does not change what a caller can observe through this const method,
    // hence the cast. An unknown name also ends up here and builds all the remaining pages before
    // nullptr is returned.
    const_cast<TFaixaComandos *>(this)->CriarPaginas();
    return FBotoes.value(nome, nullptr);
}

// Looks in FBotoes rather than calling Botao, so setting a state does not force pages to be built.
// CriarGrupo applies the stored state when the button is made later.
void TFaixaComandos::DefinirHabilitado(const QString &nome, bool habilitado)
{
    FHabilitados.insert(nome, habilitado);
    if (QToolButton *b = FBotoes.value(nome, nullptr))
        b->setEnabled(habilitado);
}

bool TFaixaComandos::Habilitado(const QString &nome) const
{
    // A command nobody has set counts as enabled.
    return FHabilitados.value(nome, true);
}

void TFaixaComandos::CriarPaginas()
{
    for (int i = 0; i < count(); ++i)
        CriarPagina(i);
}

void TFaixaComandos::CriarPagina(int indice)
{
    // Makes repeated calls harmless, as on each return to a tab, and also turns away the -1 that
    // currentChanged sends when there is no current tab.
    if (indice < 0 || indice >= FCriadas.size() || FCriadas.at(indice))
        return;
    FCriadas[indice] = true;
    QWidget *w = widget(indice);
    // The cast relies on the constructor giving each page a QHBoxLayout.
    auto *lay = static_cast<QHBoxLayout *>(w->layout());
    // The tab's text is the key into the command table, so changing it at run time before the page
    // is built would leave the page empty.
    const QString pagina = tabText(indice);

    // Groups keep the order in which their first command appears.
    QStringList grupos;
    // Holds addresses of entries in the static table, which outlive this call. The hash has no
    // order of its own, so grupos supplies it.
    QHash<QString, QVector<const TComandoPrincipal *>> porGrupo;
    for (const TComandoPrincipal &c : ComandosPrincipal()) {
        if (c.Pagina != pagina)
            continue;
        if (!grupos.contains(c.Grupo))
            grupos << c.Grupo;
        porGrupo[c.Grupo] << &c;
    }
    for (int i = 0; i < grupos.size(); ++i) {
        // A divider goes before each group except the first: two groups on "Cadastro" give one
        // divider.
        if (i > 0) {
            auto *divisor = new QFrame(w);
            divisor->setObjectName(QStringLiteral("DivisorGrupo"));
            divisor->setFrameShape(QFrame::VLine);
            divisor->setFrameShadow(QFrame::Plain);
            lay->addWidget(divisor);
        }
        lay->addWidget(CriarGrupo(w, grupos.at(i), porGrupo.value(grupos.at(i))));
    }
    // Takes the spare width at the right, so the groups stay together at the left.
    lay->addStretch(1);
    // A page built as it comes to the front shows its buttons in the same paint.
    if (w->isVisible())
        for (QWidget *filho : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            filho->show();
}

QWidget *TFaixaComandos::CriarGrupo(QWidget *pagina, const QString &titulo,
                                    const QVector<const TComandoPrincipal *> &comandos)
{
    auto *grupo = new QWidget(pagina);
    auto *coluna = new QVBoxLayout(grupo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    auto *linha = new QHBoxLayout;
    linha->setSpacing(2);
    for (const TComandoPrincipal *c : comandos) {
        auto *b = new QToolButton(grupo);
        b->setObjectName(c->Nome);
        b->setText(c->Legenda);
        b->setToolTip(c->Dica);
        b->setIcon(dtmPrincipal().ImgLista64.lazyIcon(c->Imagem)); // read when its page is first shown
        b->setIconSize(QSize(40, 40));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setMinimumWidth(76);
        // Keeps a click from taking the keyboard focus away from the widget that has it.
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(Habilitado(c->Nome));
        // The lambda captures its own copy of the name, so the signal does not depend on the loop
        // variable.
        const QString nome = c->Nome;
        connect(b, &QToolButton::clicked, this, [this, nome] { Q_EMIT ComandoAcionado(nome); });
        FBotoes.insert(nome, b);
        linha->addWidget(b);
    }
    coluna->addLayout(linha);
    auto *legenda = new QLabel(titulo, grupo);
    legenda->setObjectName(QStringLiteral("LegendaGrupo"));
    legenda->setAlignment(Qt::AlignCenter);
    coluna->addWidget(legenda);
    return grupo;
}
