#pragma once

#include <QColor>
#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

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

// Enter moves the focus to the next control of the form, as Tab does; an Enter that a
// button, a grid or a multi-line editor needs keeps its own meaning.
class TEnterComoTab : public QObject
{
    Q_OBJECT
public:
    // Watches every control of the form made so far.
    explicit TEnterComoTab(QWidget *form);

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;
};

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QRadioButton;

// A framed group of radio buttons read by item index (-1: none chosen), laid out in columns.
// Changing emits Alterando before the choice moves (the user's change, or a program's).
class TGrupoOpcoes : public QGroupBox
{
    Q_OBJECT
public:
    TGrupoOpcoes(const QString &titulo, const QStringList &itens, int colunas = 1, QWidget *parent = nullptr);
    int ItemIndex() const;
    void DefinirItemIndex(int indice); // -1 clears the choice
    QRadioButton *Item(int indice) const;
    int Quantidade() const;

Q_SIGNALS:
    void Alterando();
    void Clicado(int indice); // a user's choice

private:
    QButtonGroup *m_grupo;
};

// A framed group of check boxes, in columns; items are added by whoever configures it.
class TGrupoVerificacao : public QGroupBox
{
    Q_OBJECT
public:
    explicit TGrupoVerificacao(const QString &titulo, int colunas = 1, QWidget *parent = nullptr);
    QCheckBox *AdicionarItem(const QString &texto);
    QCheckBox *Item(int indice) const;
    int Quantidade() const;
    void Limpar();

    // Asked before a user's click changes an item (its index, the state it would take); false
    // leaves the item as it was, so nothing is toggled and Alterado is not sent.
    std::function<bool(int indice, bool marcado)> PermitirAlteracao;

Q_SIGNALS:
    void Alterado();

private:
    QGridLayout *m_layout;
    QList<QCheckBox *> m_itens;
    int m_colunas;
};
