#pragma once

#include <QDialog>

class ImageList;
class QKeyEvent;
class QLabel;
class QVBoxLayout;
class TFundoGradiente;
class TSeparador;

// Base of the large editors and tool windows: the common header, Esc and F1. The subclass's
// constructor is its design: it fills Conteudo, sets LblTitulo (the window title follows it),
// LblDescricao, the logo, the "Tag" property and HelpContext. FormCreate runs once, just before
// the form is first shown (or on Preparar); FormShow each time it is shown. Opened through
// ExecutarModal (core/uFormularioModal.h).
class TFormDialogoGenericoComum : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int HelpContext MEMBER HelpContext)
public:
    explicit TFormDialogoGenericoComum(QWidget *parent = nullptr);

    TFundoGradiente *BackgroundPrincipal = nullptr; // top band, 76 pixels
    TSeparador *LinhaSeparadoraTopo = nullptr;
    QLabel *LblTitulo = nullptr; // the window title
    QLabel *ImgLogo = nullptr; // 64 x 64
    QLabel *LblDescricao = nullptr;
    // The form's own widgets: give it a layout and fill it.
    QWidget *Conteudo = nullptr;

    // The form's Tag is the integer dynamic property "Tag" every component carries (set it with
    // setProperty("Tag", n) or DefinirTag); dialogs read it for their footer.
    int HelpContext = 0; // 0: the form has no help

    // The logo from an image list of the data module by index (ImgLista64 unless told).
    void DefinirLogo(int indice);
    void DefinirLogo(const ImageList &lista, int indice);

    // Runs FormCreate once; showing the form does it as well.
    void Preparar();
    bool Preparado() const { return m_preparado; }

    void setVisible(bool visible) override;

protected:
    // Subclasses overriding these call the base first.
    virtual void FormCreate();
    virtual void FormShow() { }
    // Esc closes with Cancel; F1 shows the help context when above 0.
    virtual void FormKeyDown(QKeyEvent *event);
    bool MostrarAjuda();

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    QVBoxLayout *LayoutFormulario = nullptr; // header, Conteudo and, in dialogs, the footer

private:
    bool m_preparado = false;
};
