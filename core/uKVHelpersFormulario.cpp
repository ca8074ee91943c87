#include "core/uCalendarioData.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uPMOpcaoComb.h"
#include "core/uPosicaoJanela.h"
#include "core/uRelogio.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Edits whose text is an address, a file name or a password: lower case, or the typed case
// for passwords, whatever their Tag says.
const QSet<QString> &EditsMinusculos()
{
    static const QSet<QString> nomes {QStringLiteral("EdtEmail"),
                                      QStringLiteral("EdtFacebook"),
                                      QStringLiteral("EdtSkype"),
                                      QStringLiteral("EdtSite"),
                                      QStringLiteral("EdtSenha"),
                                      QStringLiteral("EdtSenhaAntiga"),
                                      QStringLiteral("EdtSenhaAtual"),
                                      QStringLiteral("EdtNovaSenha"),
                                      QStringLiteral("EdtEmailConjuge"),
                                      QStringLiteral("EdtRespEmail"),
                                      QStringLiteral("EdtContatoEmail"),
                                      QStringLiteral("EdtEmailCorp"),
                                      QStringLiteral("EdtNomeArquivoTemplate"),
                                      QStringLiteral("EdtDescricaoTemplate")};
    return nomes;
}

const QSet<QString> &EditsSemCorFoco()
{
    static const QSet<QString> nomes {QStringLiteral("EdtBuscaContato"), QStringLiteral("EdtNomeItem"),
                                      QStringLiteral("EdtCodigoBanco"),  QStringLiteral("EdtSigla"),
                                      QStringLiteral("EdtNumQtdeDias"),  QStringLiteral("EdtBusca")};
    return nomes;
}

const QColor CorMoldura(0xA8, 0xA8, 0xA8);
const QColor CorSeparador(0xC9, 0xC9, 0xC9);

enum TLados { ladoBaixo = 1, ladoCima = 2 };

// A drop-down or spin arrow drawn from the bundled images.
QString Seta(const QString &subcontrole, const char *imagem)
{
    return QStringLiteral("%1 { image: url(:/controles/%2.png); width: 8px; height: 5px; }")
        .arg(subcontrole, QLatin1String(imagem));
}

// The controls of one look: each class named with the property value that selects it.
QString Seletores(const QStringList &classes, const QString &propriedade, const QString &sufixo = QString())
{
    QStringList r;
    for (const QString &c : classes)
        r << c + propriedade + sufixo;
    return r.join(QStringLiteral(", "));
}

// The look of every standardised control of a form, in one style sheet set on the form: a
// sheet per control made each of them build its own style, which is most of what opening a
// form with many fields cost. The controls are picked by the properties Moldura and Foco set,
// so a control of the form that was not standardised keeps its own look.
const QString &EstiloFormulario()
{
    static const QString estilo = [] {
        const QStringList linha {QStringLiteral("QLineEdit"), QStringLiteral("QAbstractSpinBox"),
                                 QStringLiteral("QComboBox")};
        const QStringList memo {QStringLiteral("QTextEdit"), QStringLiteral("QPlainTextEdit")};
        const QString borda = QStringLiteral("1px solid %1").arg(CorMoldura.name());
        const QString baixo = QStringLiteral("[FrameSides=\"1\"]");
        const QString ambos = QStringLiteral("[FrameSides=\"3\"]");
        QString e;
        e += Seletores(linha, baixo)
            + QStringLiteral(" { border: none; border-bottom: %1; background-color: white; padding: 1px 2px; }\n")
                  .arg(borda);
        e += Seletores(memo, ambos)
            + QStringLiteral(" { border: none; border-bottom: %1; border-top: %1; background-color: white;"
                             " padding: 1px 2px; }\n")
                  .arg(borda);
        // A frame drawn by the sheet takes the combos' and spin boxes' arrows away: they are drawn again.
        const QString combo = QStringLiteral("QComboBox") + baixo;
        // The list's highlight keeps the system's colours: the white background above would
        // otherwise paint the item under the mouse white on white.
        const QPalette cores = QGuiApplication::palette();
        e += combo
            + QStringLiteral(" { selection-background-color: %1; selection-color: %2; }\n")
                  .arg(cores.color(QPalette::Active, QPalette::Highlight).name(),
                       cores.color(QPalette::Active, QPalette::HighlightedText).name());
        e += combo + QStringLiteral(" { padding-right: 18px; }\n");
        e += combo
            + QStringLiteral("::drop-down { subcontrol-origin: padding; subcontrol-position: center right;"
                             " width: 16px; border: none; }\n");
        e += Seta(combo + QStringLiteral("::down-arrow"), "seta_baixo") + u'\n';
        const QString spin = QStringLiteral("QAbstractSpinBox") + baixo;
        const QString data = QStringLiteral("QDateTimeEdit") + baixo;
        e += spin + QStringLiteral(" { padding-right: 16px; }\n");
        e += spin
            + QStringLiteral("::up-button { subcontrol-origin: border; subcontrol-position: top right; width: 14px;"
                             " border: none; }\n");
        e += spin
            + QStringLiteral("::down-button { subcontrol-origin: border; subcontrol-position: bottom right;"
                             " width: 14px; border: none; }\n");
        e += data
            + QStringLiteral("::drop-down { subcontrol-origin: padding; subcontrol-position: center right;"
                             " width: 16px; border: none; }\n");
        e += Seta(spin + QStringLiteral("::up-arrow"), "seta_cima") + u'\n';
        e += Seta(spin + QStringLiteral("::down-arrow"), "seta_baixo") + u'\n';
        e += Seta(data + QStringLiteral("::down-arrow"), "seta_baixo") + u'\n';
        e += Seletores(linha + memo, QStringLiteral("[FocusColor]"), QStringLiteral(":focus"))
            + QStringLiteral(" { background-color: %1; }\n").arg(CorFoco().name());
        // Password edits mask every character with "*", as the system always showed them.
        e += QStringLiteral("QLineEdit[FrameSides][echoMode=\"2\"] { lineedit-password-character: 42; }\n");
        return e;
    }();
    return estilo;
}

void AplicarEstiloFormulario(QWidget *form)
{
    const QString &estilo = EstiloFormulario();
    const QString atual = form->styleSheet();
    if (!atual.contains(estilo))
        form->setStyleSheet(atual.isEmpty() ? estilo : atual + u'\n' + estilo);
}

// Moldura and Foco only set the properties the form's style sheet picks the controls by.
void Moldura(QWidget *w, int lados)
{
    w->setProperty("FramingPreference", QStringLiteral("fpCustomFraming"));
    w->setProperty("FrameVisible", true);
    w->setProperty("FrameSides", lados);
}

void Foco(QWidget *w)
{
    w->setProperty("FocusColor", CorFoco());
}

void Negrito(QWidget *w, bool negrito = true)
{
    QFont f = w->font();
    f.setBold(negrito);
    w->setFont(f);
}

// Controls made of other controls: their inner parts are not the form's components.
bool ParteDeOutroControle(const QWidget *w, const QWidget *form)
{
    for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QAbstractItemView *>(p) || p->isWindow())
            return true;
    }
    return false;
}

// An empty edit shows its whole hint, in the bold the form gives it.
void LarguraDaDica(QLineEdit *edit)
{
    if (edit->placeholderText().isEmpty())
        return;
    // The edit's own margins, the sheet's padding and border, and a little air.
    constexpr int Margens = 16;
    const int precisa = QFontMetrics(edit->font()).horizontalAdvance(edit->placeholderText()) + Margens;
    if (edit->minimumWidth() < precisa)
        edit->setMinimumWidth(precisa);
}

void PadronizarEdit(QWidget *edit, QLineEdit *texto)
{
    const QString nome = edit->objectName();
    Moldura(edit, ladoBaixo);
    if (!EditsMinusculos().contains(nome)) {
        if (!EditsSemCorFoco().contains(nome))
            Foco(edit);
        Negrito(edit);
        const int tag = LerTag(edit);
        if (texto && tag >= 0)
            DefinirCaixaTexto(texto, tag == 1 ? ecLowerCase : ecUpperCase);
    } else {
        Foco(edit);
        Negrito(edit);
        if (texto && !nome.contains(QLatin1String("Senha")))
            DefinirCaixaTexto(texto, ecLowerCase);
    }
    if (texto)
        LarguraDaDica(texto);
}

void PadronizarMaskEdit(QLineEdit *edit)
{
    Moldura(edit, ladoBaixo);
    if (edit->objectName() != QLatin1String("EdtBusca")) {
        Foco(edit);
        Negrito(edit);
    } else {
        Negrito(edit, false);
    }
    LarguraDaDica(edit);
}

void PadronizarCombo(QComboBox *combo)
{
    Foco(combo);
    Negrito(combo);
    const int opcao = OpcaoCombo(combo);
    if (opcao == 0 || opcao == 3)
        LigarPMOpcaoComb(combo);
    // Picks from its items only; typing looks an item up.
    combo->setEditable(false);
    combo->setProperty("AutoComplete", true);
    combo->setProperty("AutoDropDown", true);
    combo->setProperty("KeepSearchCase", false);
    combo->setProperty("AllowEdit", false);
    Moldura(combo, ladoBaixo);
}

const QString NomeCalendarioData = QStringLiteral("CalendarioData");

// The date edits' calendar with its "today" and "clear" buttons.
class TCalendarioData : public QCalendarWidget
{
public:
    explicit TCalendarioData(QWidget *parent = nullptr)
        : QCalendarWidget(parent)
    {
        setObjectName(NomeCalendarioData);
        auto *hoje = new QPushButton(QStringLiteral("Hoje"), this);
        hoje->setObjectName(QStringLiteral("BtnHoje"));
        auto *limpar = new QPushButton(QStringLiteral("Limpar"), this);
        limpar->setObjectName(QStringLiteral("BtnLimpar"));
        for (QPushButton *b : {hoje, limpar}) {
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::NoFocus);
        }
        // The date edit takes the date the calendar is activated with, and closes it.
        connect(hoje, &QPushButton::clicked, this, [this] {
            setSelectedDate(Hoje());
            emit activated(Hoje());
        });
        connect(limpar, &QPushButton::clicked, this, [this] { emit activated(minimumDate()); });
        auto *botoes = new QHBoxLayout;
        botoes->setContentsMargins(4, 4, 4, 4);
        botoes->addWidget(hoje);
        botoes->addStretch();
        botoes->addWidget(limpar);
        if (auto *caixa = qobject_cast<QBoxLayout *>(layout()))
            caixa->addLayout(botoes);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QCalendarWidget::showEvent(event);
        // An empty field's calendar opens on this month, not on the zero date's.
        if (selectedDate() <= minimumDate())
            setCurrentPage(Hoje().year(), Hoje().month());
    }
};

// A date typed into a date field, with or without separators. An empty field shows no sections
// to type into: the first digit starts from today's date with the day selected, and what follows
// fills the sections in turn. Qt moves to the next section when one is complete and again on a
// separator: the separator typed right after a section completed itself is the same move, once.
class TDataDigitada : public QObject
{
public:
    explicit TDataDigitada(QDateTimeEdit *edit)
        : QObject(edit)
    {
        setObjectName(NomeDataDigitada());
    }
    static QString NomeDataDigitada() { return QStringLiteral("DataDigitada"); }

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            FSecaoDoDigito = -1;
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *edit = static_cast<QDateTimeEdit *>(obj);
        const QString texto = static_cast<QKeyEvent *>(event)->text();
        const bool digito = texto.size() == 1 && texto.at(0).isDigit();
        const bool separador = texto.size() == 1 && texto.at(0).isPunct();
        if (edit->isReadOnly() || (!digito && !separador)) {
            FSecaoDoDigito = -1;
            return false;
        }
        if (separador) {
            const bool jaPassou = FSecaoDoDigito >= 0 && edit->currentSectionIndex() != FSecaoDoDigito;
            FSecaoDoDigito = -1;
            return jaPassou;
        }
        if (edit->dateTime() <= edit->minimumDateTime()) {
            edit->setDate(Hoje());
            edit->setCurrentSectionIndex(0);
            edit->setSelectedSection(edit->sectionAt(0));
        }
        FSecaoDoDigito = edit->currentSectionIndex();
        return false;
    }

private:
    int FSecaoDoDigito = -1; // the section the last key, a digit, was typed in
};

const QString NomeSobDemanda = QStringLiteral("CalendarioSobDemanda");

// Whether a press at that point falls on the date edit's drop-down arrow, the one place Qt
// opens its calendar popup from.
bool NaSetaCalendario(QDateTimeEdit *edit, const QPoint &ponto)
{
    QStyleOptionComboBox opcao;
    opcao.initFrom(edit);
    opcao.editable = true;
    opcao.frame = edit->hasFrame();
    opcao.subControls = QStyle::SC_All;
    return edit->style()->hitTestComplexControl(QStyle::CC_ComboBox, &opcao, ponto, edit) == QStyle::SC_ComboBoxArrow;
}

// Builds the edit's calendar when its popup is first asked for, just before Qt opens it: a form
// with many date fields opens without building calendars nobody looks at (two per field, Qt's
// own and ours, were most of what such a form cost to open).
class TCalendarioSobDemanda : public QObject
{
public:
    explicit TCalendarioSobDemanda(QDateTimeEdit *edit)
        : QObject(edit)
    {
        setObjectName(NomeSobDemanda);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *edit = static_cast<QDateTimeEdit *>(obj);
            const auto *clique = static_cast<QMouseEvent *>(event);
            if (clique->button() == Qt::LeftButton && !edit->isReadOnly()
                && NaSetaCalendario(edit, clique->position().toPoint()))
                CalendarioData(edit);
        }
        return false;
    }
};

void PadronizarData(QDateTimeEdit *edit)
{
    Foco(edit);
    Negrito(edit);
    Moldura(edit, ladoBaixo);
    edit->setProperty("CaptionTodayBtn", QStringLiteral("Hoje"));
    edit->setProperty("CaptionClearBtn", QStringLiteral("Limpar"));
    edit->setCalendarPopup(true);
    if (!edit->findChild<QObject *>(NomeSobDemanda, Qt::FindDirectChildrenOnly)
        && !edit->findChild<QCalendarWidget *>(NomeCalendarioData))
        edit->installEventFilter(new TCalendarioSobDemanda(edit));
    if (!edit->findChild<QObject *>(TDataDigitada::NomeDataDigitada(), Qt::FindDirectChildrenOnly))
        edit->installEventFilter(new TDataDigitada(edit));
    // The zero date is shown as no date.
    edit->setMinimumDate(DataZero());
    if (edit->specialValueText().isEmpty())
        edit->setSpecialValueText(QStringLiteral(" "));
}

void PadronizarSpin(QSpinBox *spin)
{
    Foco(spin);
    Negrito(spin);
    Moldura(spin, ladoBaixo);
    spin->setReadOnly(false);
    spin->setProperty("AllowKeyEdit", true);
    if (LerTag(spin) == 0)
        spin->setRange(0, 99999);
}

void PadronizarSeparador(QFrame *linha)
{
    linha->setProperty("HighlightColor", CorSeparador);
    QPalette p = linha->palette();
    p.setColor(QPalette::Light, CorSeparador);
    linha->setPalette(p);
    linha->setFrameShadow(QFrame::Sunken);
    if (linha->frameShape() == QFrame::HLine)
        linha->setFixedHeight(2);
    else
        linha->setFixedWidth(2);
}

void PadronizarJanela(QWidget *form)
{
    form->setProperty("Position", QStringLiteral("poMainFormCenter"));
    form->setProperty("BorderIcons", QStringLiteral("biSystemMenu"));
    if (form->isWindow() || !form->parentWidget()) {
        // A borderless window (the wait window) has no title bar to trim and places itself.
        if (form->windowFlags() & Qt::FramelessWindowHint)
            return;
        Qt::WindowType tipo = form->windowType();
        if (tipo == Qt::Widget)
            tipo = Qt::Window;
        form->setWindowFlags(tipo | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                             | Qt::WindowCloseButtonHint);
        // Centred on the main window, measured when shown.
        if (!form->isVisible())
            CentralizarAoMostrar(form);
    }
}

} // namespace

static void CarregarImagensControles()
{
    static const bool carregadas = [] {
        Q_INIT_RESOURCE(controles);
        return true;
    }();
    Q_UNUSED(carregadas);
}

QColor CorFoco()
{
    // $D5EAFF in the BGR order the colour was written in.
    return QColor(0xFF, 0xEA, 0xD5);
}

QCalendarWidget *CalendarioData(QDateTimeEdit *edit)
{
    if (auto *calendario = edit->findChild<QCalendarWidget *>(NomeCalendarioData))
        return calendario;
    if (!edit->calendarPopup())
        return nullptr;
    auto *calendario = new TCalendarioData(edit);
    edit->setCalendarWidget(calendario);
    for (QObject *sobDemanda : edit->findChildren<QObject *>(NomeSobDemanda, Qt::FindDirectChildrenOnly)) {
        edit->removeEventFilter(sobDemanda);
        sobDemanda->deleteLater();
    }
    return calendario;
}

void PadronizarFormulario(QWidget *form)
{
    CarregarImagensControles();
    PadronizarJanela(form);
    const QList<QWidget *> filhos = form->findChildren<QWidget *>();
    for (QWidget *w : filhos) {
        if (ParteDeOutroControle(w, form))
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (edit->inputMask().isEmpty())
                PadronizarEdit(edit, edit);
            else
                PadronizarMaskEdit(edit);
        } else if (auto *numerico = qobject_cast<QDoubleSpinBox *>(w)) {
            PadronizarEdit(numerico, nullptr);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            PadronizarCombo(combo);
        } else if (auto *data = qobject_cast<QDateTimeEdit *>(w)) {
            PadronizarData(data);
        } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            PadronizarSpin(spin);
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            // A title label still empty (filled when shown) leaves the window's own title.
            if (label->objectName() == QLatin1String("LblTitulo") && !label->text().isEmpty())
                form->setWindowTitle(label->text());
        } else if (qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
            Moldura(w, ladoCima | ladoBaixo);
        } else if (auto *paginas = qobject_cast<QTabWidget *>(w)) {
            paginas->setProperty("Transparent", false);
            paginas->setAutoFillBackground(true);
        } else if (auto *grupo = qobject_cast<QGroupBox *>(w)) {
            grupo->setProperty("Transparent", true);
            grupo->setAutoFillBackground(false);
        } else if (auto *linha = qobject_cast<QFrame *>(w);
                   linha && (linha->frameShape() == QFrame::HLine || linha->frameShape() == QFrame::VLine)) {
            PadronizarSeparador(linha);
        }
        // Separator and background widgets of the forms are known by these properties.
        if (w->metaObject()->indexOfProperty("HighlightColor") >= 0)
            w->setProperty("HighlightColor", CorSeparador);
        if (w->metaObject()->indexOfProperty("GradientColorStart") >= 0)
            w->setProperty("GradientColorStart", QColor(Qt::white));
    }
    AplicarEstiloFormulario(form);
    // Bold fonts and the sheet change what the controls need: every layout measures again, those
    // of pages not shown yet among them (a hidden page's layout is not told its controls grew, and
    // would lay them out at their old size when the page is shown).
    for (QLayout *l : form->findChildren<QLayout *>())
        l->invalidate();
}
