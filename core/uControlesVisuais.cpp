#include "core/uControlesVisuais.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

TFundoGradiente::TFundoGradiente(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFundoGradiente::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, GradientColorStart);
    g.setColorAt(1, GradientColorStop);
    p.fillRect(rect(), g);
}

TSeparador::TSeparador(Qt::Orientation orientacao, QWidget *parent)
    : QWidget(parent)
    , m_orientacao(orientacao)
{
    if (orientacao == Qt::Horizontal) {
        setFixedHeight(2);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(2);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void TSeparador::paintEvent(QPaintEvent *)
{
    // An etched line: the highlight colour over white.
    QPainter p(this);
    if (m_orientacao == Qt::Horizontal) {
        p.fillRect(0, 0, width(), 1, HighlightColor);
        p.fillRect(0, 1, width(), 1, Qt::white);
    } else {
        p.fillRect(0, 0, 1, height(), HighlightColor);
        p.fillRect(1, 0, 1, height(), Qt::white);
    }
}

void PintarFundoBranco(QWidget *form)
{
    form->setAutoFillBackground(true);
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, Qt::white);
    form->setPalette(pal);
}

void EstilizarTitulo(QLabel *titulo)
{
    QFont ft = titulo->font();
    ft.setPointSizeF(ft.pointSizeF() * 1.5);
    ft.setBold(true);
    titulo->setFont(ft);
    titulo->setStyleSheet(QStringLiteral("color: #1f3f66;"));
}
