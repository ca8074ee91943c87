#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

// The spinning picture of the wait window: twelve spokes whose brightness turns around.
class TAnimacaoEspera : public QWidget
{
    Q_OBJECT
public:
    explicit TAnimacaoEspera(QWidget *parent = nullptr);
    void Iniciar();
    void Parar();
    bool Ativa() const;
    int Quadro() const { return m_quadro; }
    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Avancar();
    QTimer *m_timer = nullptr;
    int m_quadro = 0;
};

// The small borderless window shown while a long operation runs.
class TFormLoading : public QWidget
{
    Q_OBJECT
public:
    explicit TFormLoading(QWidget *parent = nullptr);

    QFrame *PnCentral = nullptr;
    QFrame *PnL1 = nullptr;
    QFrame *PnL2 = nullptr;
    QFrame *PnCentro = nullptr;
    QFrame *PnInfo = nullptr;
    QFrame *PnTopo = nullptr;
    QLabel *LblTitulo = nullptr;
    QFrame *LinhaSeparadoraTitulo = nullptr;
    QFrame *PnGif = nullptr;
    TAnimacaoEspera *GifAnimacao = nullptr;
    QLabel *PnInformacao = nullptr; // a panel with a caption
};
