// Product form: the four sources of the picture.

#include "core/uDialogos.h"
#include "core/uFormularioModal.h"
#include "registries/forms/frmBaixarImagemURL.h"
#include "registries/forms/frmBibliotecaImagens.h"
#include "registries/forms/frmCadProduto.h"

#include <QLineEdit>

void TFormCadProduto::MNItemObterImagemClick()
{
    QString arquivo;
    if (!Dialogos().AbrirArquivo(
            this, QStringLiteral("Obter Imagem Local"),
            QStringLiteral("Arquivos Imagens (*.png;*.jpeg;*.jpg;*.bmp)|*.png;*.jpeg;*.jpg;*.bmp|"
                           "Imagem JPEG / JPG (*.jpeg;*.jpg)|*.jpeg;*.jpg|Imagem PNG (*.png)|*.png|"
                           "Imagem BMP (*.bmp)|*.bmp"),
            arquivo))
        return;
    // An empty result leaves the shown picture and the change mark as they were.
    const QString pronto = FImagem.ObterLocal(arquivo);
    if (pronto.isEmpty())
        return;
    MostrarImagem(pronto);
    // Set by hand, because MostrarImagem only paints the label and no editor signal fires for a
    // picture.
    Alterado = true;
}

void TFormCadProduto::MNItemObterImagemURLClick()
{
    TFormBaixarImagemURL form(this);
    if (ExecutarModal(form) != QDialog::Accepted)
        return;
    const QString pronto = FImagem.ObterURL(form.EdtUrlImagem->text().trimmed());
    if (pronto.isEmpty())
        return;
    MostrarImagem(pronto);
    Alterado = true;
}

void TFormCadProduto::MNItemObterImagemBibliotecaClick()
{
    TFormBiblioteca form(this);
    // The dialog's result is not tested; the choice is judged by ArqSelecionado, which is empty
    // when nothing was picked.
    ExecutarModal(form);
    if (form.ArqSelecionado.isEmpty())
        return;
    FImagem.ObterBiblioteca(form.ArqSelecionado);
    MostrarImagem(form.ArqSelecionado);
    Alterado = true;
}

void TFormCadProduto::P1Click()
{
    FImagem.Padrao(Status == mEditar);
    MostrarImagem(QString());
    // On a new record the default picture is the starting state, so returning to it is no edit. A
    // mark set earlier by another change remains.
    if (Status == mEditar)
        Alterado = true;
}
