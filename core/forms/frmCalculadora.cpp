/*
 * A four-operation desk calculator whose display text is also its current operand. Buttons and
 * keyboard both end in Tecla, which edits that text or has Calcular combine it with FAcumulado
 * under the pending FOperacao. FNovoNumero says that the next digit starts a number instead of
 * extending the one shown, and FErro locks the input after an impossible result. Operations run
 * strictly in the order typed, without precedence. Each change of the display text also refits its
 * font.
 */
#include "core/forms/frmCalculadora.h"

#include "core/uFuncoes.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

TFormCalculadora::TFormCalculadora(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ClCalculos"));
    setWindowTitle(QStringLiteral("Calculadora"));
    setStyleSheet(QStringLiteral(
        "QDialog { background: #eef2f7; }"
        "#EdtVisor { background: white; border: 1px solid #b9c6d6; border-radius: 4px; padding: 6px;"
        " color: #1f2d3d; }"
        "QPushButton { background: white; border: 1px solid #c9d3df; border-radius: 4px; font-size: 12pt;"
        " min-width: 48px; min-height: 38px; }"
        "QPushButton:hover { background: #e3eefa; }"
        "QPushButton[operador=\"true\"] { background: #dfe8f3; color: #1d4f86; font-weight: bold; }"
        "#BtnIgual { background: #1d4f86; color: white; font-weight: bold; }"));

    auto *grade = new QGridLayout(this);
    grade->setSpacing(6);
    grade->setContentsMargins(12, 12, 12, 12);
    EdtVisor = new QLineEdit(QStringLiteral("0"), this);
    EdtVisor->setObjectName(QStringLiteral("EdtVisor"));
    EdtVisor->setReadOnly(true);
    EdtVisor->setAlignment(Qt::AlignRight);
    // Without focus on the display or the buttons, typed keys go to the dialog's keyPressEvent.
    EdtVisor->setFocusPolicy(Qt::NoFocus);
    QFont fonte = EdtVisor->font();
    fonte.setPointSizeF(TamanhoFonteVisor);
    EdtVisor->setFont(fonte);
    // Measured with the largest font, so the display keeps its height when AjustarVisor shrinks
    // the text.
    EdtVisor->setMinimumHeight(QFontMetrics(fonte).height() + 16);
    grade->addWidget(EdtVisor, 0, 0, 1, 4);
    // Every text shows whole: a long one is written smaller, never cut at the left.
    connect(EdtVisor, &QLineEdit::textChanged, this, [this] { AjustarVisor(); });

    // Text, key, name; laid out in rows of four.
    const QStringList teclas {
        QStringLiteral("C"), QStringLiteral("CE"), QStringLiteral("<"), QStringLiteral("/"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9"),  QStringLiteral("*"), QStringLiteral("4"), QStringLiteral("5"),
        QStringLiteral("6"), QStringLiteral("-"),  QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("+"), QStringLiteral("%"),  QStringLiteral("0"), QStringLiteral(","), QStringLiteral("="),
    };
    const QHash<QString, QString> rotulos {
        {QStringLiteral("/"), QStringLiteral("÷")},
        {QStringLiteral("*"), QStringLiteral("×")},
        {QStringLiteral("-"), QStringLiteral("−")},
        {QStringLiteral("<"), QStringLiteral("⌫")},
    };
    const QHash<QString, QString> nomes {
        {QStringLiteral("/"), QStringLiteral("BtnDividir")},
        {QStringLiteral("*"), QStringLiteral("BtnMultiplicar")},
        {QStringLiteral("-"), QStringLiteral("BtnSubtrair")},
        {QStringLiteral("+"), QStringLiteral("BtnSomar")},
        {QStringLiteral("="), QStringLiteral("BtnIgual")},
        {QStringLiteral("%"), QStringLiteral("BtnPorcento")},
        {QStringLiteral(","), QStringLiteral("BtnVirgula")},
        {QStringLiteral("C"), QStringLiteral("BtnLimpar")},
        {QStringLiteral("CE"), QStringLiteral("BtnLimparEntrada")},
        {QStringLiteral("<"), QStringLiteral("BtnApagar")},
    };
    for (int i = 0; i < teclas.size(); ++i) {
        const QString &t = teclas.at(i);
        // Keys missing from the tables use their own text: "7" is labelled "7" and named "Btn7".
        QPushButton *b = CriarBotao(rotulos.value(t, t), t, nomes.value(t, QStringLiteral("Btn") + t));
        // The style sheet selects on this property. "=" is left out because it has its own rule,
        // by object name.
        b->setProperty("operador", QStringLiteral("+-*/%").contains(t) && t.size() == 1);
        // Row 0 holds the display, so keys start at row 1: "7" (i = 4) goes to row 2, column 0,
        // and "=" (i = 19) to row 5, column 3.
        grade->addWidget(b, 1 + i / 4, i % 4);
    }
    setFixedSize(sizeHint());
    // The layout must be applied before the display's width is measured. The explicit call to
    // AjustarVisor is needed because the first "0" was set before textChanged was connected.
    grade->activate();
    AjustarVisor();
}

// Must change together with the padding and border in the style sheet: 18 pixels come off in all,
// so a width of 260 leaves 242.
int TFormCalculadora::LarguraUtilVisor() const
{
    // The edit's padding (6) and border (1) on each side, and Qt's own inner margin (2).
    return EdtVisor->width() - 2 * (6 + 1 + 2);
}

void TFormCalculadora::AjustarVisor()
{
    const QString texto = EdtVisor->text();
    QFont fonte = EdtVisor->font();
    // Starts from the full size each time, so the text grows back once it gets shorter. The loop
    // ends when the text fits or the minimum size is reached.
    qreal tamanho = TamanhoFonteVisor;
    fonte.setPointSizeF(tamanho);
    while (tamanho > TamanhoMinimoFonteVisor && QFontMetrics(fonte).horizontalAdvance(texto) > LarguraUtilVisor()) {
        tamanho -= 0.5;
        fonte.setPointSizeF(tamanho);
    }
    EdtVisor->setFont(fonte);
    // Puts the cursor at the start, without selecting, so the view begins with the first
    // character.
    EdtVisor->home(false);
}

QPushButton *TFormCalculadora::CriarBotao(const QString &texto, const QString &tecla, const QString &nome)
{
    auto *b = new QPushButton(texto, this);
    b->setObjectName(nome);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, tecla] { Tecla(tecla); });
    return b;
}

double TFormCalculadora::Valor() const
{
    // The text uses the Brazilian decimal comma: "12,5" reads as 12.5. Text that is no number
    // reads as 0.
    return LocaleBR().toDouble(EdtVisor->text());
}

void TFormCalculadora::Mostrar(double valor)
{
    // Calcular signals a zero divisor with infinity. From here on Tecla accepts only C and CE.
    if (!std::isfinite(valor)) {
        EdtVisor->setText(QStringLiteral("Não é possível dividir por zero"));
        FErro = true;
        return;
    }
    // Fifteen significant digits hide binary residue: 0,1 + 0,2 shows 0,3. The group separators go
    // because further keys edit this text as it stands.
    QString texto = LocaleBR().toString(valor, 'g', 15);
    texto.remove(LocaleBR().groupSeparator());
    EdtVisor->setText(texto);
}

// Applies the pending operation with the display as right operand; with none pending, the display
// becomes the accumulator. So 2 + 3 × 4 = gives 20: "+" stores 2, "×" makes it 5, "=" makes it 20.
void TFormCalculadora::Calcular()
{
    const double atual = Valor();
    if (FOperacao == QLatin1String("+"))
        FAcumulado += atual;
    else if (FOperacao == QLatin1String("-"))
        FAcumulado -= atual;
    else if (FOperacao == QLatin1String("*"))
        FAcumulado *= atual;
    else if (FOperacao == QLatin1String("/"))
        FAcumulado = atual == 0 ? INFINITY : FAcumulado / atual;
    else
        FAcumulado = atual;
    Mostrar(FAcumulado);
}

void TFormCalculadora::Tecla(const QString &tecla)
{
    if (FErro && tecla != QLatin1String("C") && tecla != QLatin1String("CE"))
        return;
    if (tecla.size() == 1 && tecla.at(0).isDigit()) {
        const QString atual = FNovoNumero ? QString() : EdtVisor->text();
        // A lone "0" is replaced, so 0 then 7 shows "7" and not "07".
        EdtVisor->setText(atual == QLatin1String("0") || atual.isEmpty() ? tecla : atual + tecla);
        FNovoNumero = false;
    } else if (tecla == QLatin1String(",")) {
        // A comma that opens a number supplies the zero before it; a second comma in the same
        // number is ignored.
        if (FNovoNumero) {
            EdtVisor->setText(QStringLiteral("0,"));
            FNovoNumero = false;
        } else if (!EdtVisor->text().contains(QLatin1Char(','))) {
            EdtVisor->setText(EdtVisor->text() + QLatin1Char(','));
        }
    } else if (QStringLiteral("+-*/").contains(tecla) && tecla.size() == 1) {
        // An operator right after another only replaces it: 5 + × 3 = gives 15. After "=" no
        // operation is pending, so Calcular takes the result shown as the new left operand.
        if (!FNovoNumero || FOperacao.isEmpty())
            Calcular();
        FOperacao = tecla;
        FNovoNumero = true;
    } else if (tecla == QLatin1String("=")) {
        Calcular();
        // With the operation cleared, pressing "=" again does not repeat it.
        FOperacao.clear();
        FNovoNumero = true;
    } else if (tecla == QLatin1String("%")) {
        // As desk calculators do: 200 + 10 % adds 20; 200 × 10 % multiplies by 0,1.
        const bool somaOuSubtrai = FOperacao == QLatin1String("+") || FOperacao == QLatin1String("-");
        Mostrar(somaOuSubtrai ? ValorPorcentagem(FAcumulado, Valor()) : Valor() / 100.0);
        // The percentage counts as a typed operand, so a following operator applies it: 200 + 10 %
        // shows 20, and the next "-" first brings the total to 220.
        FNovoNumero = false;
    } else if (tecla == QLatin1String("C")) {
        FAcumulado = 0;
        FOperacao.clear();
        FNovoNumero = true;
        FErro = false;
        EdtVisor->setText(QStringLiteral("0"));
    } else if (tecla == QLatin1String("CE")) {
        // Unlike C, this keeps the accumulator and the pending operation: 5 + 9 CE 3 = gives 8.
        FNovoNumero = true;
        FErro = false;
        EdtVisor->setText(QStringLiteral("0"));
    } else if (tecla == QLatin1String("<")) {
        // Only a number being entered can be shortened, not a result or an operand already taken
        // by an operator.
        if (FNovoNumero)
            return;
        QString t = EdtVisor->text();
        t.chop(1);
        // Never leaves the display empty or with a bare minus sign: "-5" goes straight to "0".
        EdtVisor->setText(t.isEmpty() || t == QLatin1String("-") ? QStringLiteral("0") : t);
    }
}

void TFormCalculadora::keyPressEvent(QKeyEvent *event)
{
    // Operators, digits and the decimal key are matched by the text they produce, so the numeric
    // pad works too. A dot counts as the comma.
    const QString t = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || t == QLatin1String("=")) {
        Tecla(QStringLiteral("="));
    } else if (event->key() == Qt::Key_Backspace) {
        Tecla(QStringLiteral("<"));
    } else if (event->key() == Qt::Key_Delete) {
        Tecla(QStringLiteral("CE"));
    } else if (t == QLatin1String(".") || t == QLatin1String(",")) {
        Tecla(QStringLiteral(","));
    } else if (t.size() == 1 && (t.at(0).isDigit() || QStringLiteral("+-*/%").contains(t))) {
        Tecla(t);
    } else {
        // Other keys keep the dialog's own behaviour, such as Esc closing it.
        QDialog::keyPressEvent(event);
    }
}
