#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

// Band painted with a diagonal gradient (the forms' header background).
class TFundoGradiente : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor GradientColorStart MEMBER GradientColorStart)
    Q_PROPERTY(QColor GradientColorStop MEMBER GradientColorStop)
public:
    explicit TFundoGradiente(QWidget *parent = nullptr);
    QColor GradientColorStart {Qt::white};
    QColor GradientColorStop {Qt::white};

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Thin etched line between the parts of a form; 2 pixels thick.
class TSeparador : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor HighlightColor MEMBER HighlightColor)
public:
    explicit TSeparador(Qt::Orientation orientacao = Qt::Horizontal, QWidget *parent = nullptr);
    Qt::Orientation Orientacao() const { return m_orientacao; }
    QColor HighlightColor {0xC9, 0xC9, 0xC9};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientacao;
};

// The white surface of the forms and the look of their title label (large, bold, dark blue).
void PintarFundoBranco(QWidget *form);
void EstilizarTitulo(QLabel *titulo);
