#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uPMOpcaoComb.h"
#include "core/uRelogio.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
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
QString Seta(const char *subcontrole, const char *imagem)
{
    return QStringLiteral("%1 { image: url(:/controles/%2.svg); width: 8px; height: 5px; }")
        .arg(QLatin1String(subcontrole), QLatin1String(imagem));
}

// A style sheet that gives a combo or a spin box its frame takes its arrows away: they are drawn again.
QString Botoes(const QString &seletor)
{
    if (seletor == QLatin1String("QComboBox"))
        return QStringLiteral(" QComboBox { padding-right: 18px; }"
                              " QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right;"
                              " width: 16px; border: none; } ")
            + Seta("QComboBox::down-arrow", "seta_baixo");
    if (seletor == QLatin1String("QAbstractSpinBox"))
        return QStringLiteral(
                   " QAbstractSpinBox { padding-right: 16px; }"
                   " QAbstractSpinBox::up-button { subcontrol-origin: border;"
                   " subcontrol-position: top right; width: 14px; border: none; }"
                   " QAbstractSpinBox::down-button { subcontrol-origin: border;"
                   " subcontrol-position: bottom right; width: 14px; border: none; }"
                   " QDateTimeEdit::drop-down { subcontrol-origin: padding; subcontrol-position: center right;"
                   " width: 16px; border: none; } ")
            + Seta("QAbstractSpinBox::up-arrow", "seta_cima") + u' '
            + Seta("QAbstractSpinBox::down-arrow", "seta_baixo") + u' '
            + Seta("QDateTimeEdit::down-arrow", "seta_baixo");
    return QString();
}

// The look of an input control, kept as properties so that it can be read back, and drawn
// through one style sheet built from them.
void AtualizarEstilo(QWidget *w, const char *seletor)
{
    const QString classe = QLatin1String(seletor);
    const int lados = w->property("FrameSides").toInt();
    const QColor foco = w->property("FocusColor").value<QColor>();
    QString estilo;
    if (lados) {
        const QString linha = QStringLiteral("1px solid %1").arg(CorMoldura.name());
        estilo += QStringLiteral("%1 { border: none; %2%3 background-color: white; padding: 1px 2px; }")
                      .arg(classe, lados & ladoBaixo ? QStringLiteral("border-bottom: %1;").arg(linha) : QString(),
                           lados & ladoCima ? QStringLiteral("border-top: %1;").arg(linha) : QString());
        estilo += Botoes(classe);
    }
    if (foco.isValid())
        estilo += QStringLiteral(" %1:focus { background-color: %2; }").arg(classe, foco.name());
    // Password edits mask every character with "*", as the system always showed them.
    if (const auto *edit = qobject_cast<const QLineEdit *>(w); edit && edit->echoMode() == QLineEdit::Password)
        estilo += QStringLiteral(" QLineEdit { lineedit-password-character: 42; }");
    w->setStyleSheet(estilo);
}

// Moldura and Foco only set the properties: each control's style sheet is built once, by
// AtualizarEstilo, after all of them.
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

void PadronizarEdit(QWidget *edit, QLineEdit *texto)
{
    const char *seletor = texto ? "QLineEdit" : "QAbstractSpinBox";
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
    AtualizarEstilo(edit, seletor);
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
    AtualizarEstilo(edit, "QLineEdit");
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
    AtualizarEstilo(combo, "QComboBox");
}

// The date edits' calendar with its "today" and "clear" buttons.
class TCalendarioData : public QCalendarWidget
{
public:
    explicit TCalendarioData(QWidget *parent = nullptr)
        : QCalendarWidget(parent)
    {
        setObjectName(QStringLiteral("CalendarioData"));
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
};

void PadronizarData(QDateTimeEdit *edit)
{
    Foco(edit);
    Negrito(edit);
    Moldura(edit, ladoBaixo);
    AtualizarEstilo(edit, "QAbstractSpinBox");
    edit->setProperty("CaptionTodayBtn", QStringLiteral("Hoje"));
    edit->setProperty("CaptionClearBtn", QStringLiteral("Limpar"));
    edit->setCalendarPopup(true);
    if (!dynamic_cast<TCalendarioData *>(edit->calendarWidget()))
        edit->setCalendarWidget(new TCalendarioData(edit));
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
    AtualizarEstilo(spin, "QAbstractSpinBox");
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

// Forms open centred on the main window, measured when they are first shown.
class TCentralizador : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *form = static_cast<QWidget *>(obj);
            QRect area;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != form && w->isVisible() && qobject_cast<QMainWindow *>(w))
                    area = w->frameGeometry();
            if (area.isNull() && form->screen())
                area = form->screen()->availableGeometry();
            if (!area.isNull())
                form->move(area.center() - QPoint(form->width() / 2, form->height() / 2));
            form->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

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
        if (!form->isVisible())
            form->installEventFilter(new TCentralizador(form));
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
            AtualizarEstilo(w, qobject_cast<QTextEdit *>(w) ? "QTextEdit" : "QPlainTextEdit");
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
}
