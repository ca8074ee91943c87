#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The main window's calculator ("ClCalculos"): four operations and percent, pt_BR decimal
// comma, usable with the mouse or the keyboard.
class TFormCalculadora : public QDialog
{
    Q_OBJECT
public:
    explicit TFormCalculadora(QWidget *parent = nullptr);

    QLineEdit *EdtVisor = nullptr;
    // The display's value.
    double Valor() const;

    // One key of the calculator: a digit, ",", "+", "-", "*", "/", "%", "=", "C", "CE" or "<".
    void Tecla(const QString &tecla);
    // Room for text inside the display, in pixels.
    int LarguraUtilVisor() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    static constexpr qreal TamanhoFonteVisor = 20;
    static constexpr qreal TamanhoMinimoFonteVisor = 7;
    void AjustarVisor();
    QPushButton *CriarBotao(const QString &texto, const QString &tecla, const QString &nome);
    void Calcular();
    void Mostrar(double valor);

    double FAcumulado = 0;
    QString FOperacao; // pending operation; empty: none
    bool FNovoNumero = true; // the next digit starts a new number
    bool FErro = false;
};
