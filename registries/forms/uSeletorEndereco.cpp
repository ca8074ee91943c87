/*
 * Opens the address picker by its registered name and passes the chosen address back to the
 * caller.
 */
#include "registries/forms/uSeletorEndereco.h"

#include "core/uFormulariosRegistrados.h"
#include "core/uKVMsgBox.h"

#include <QDialog>

bool EscolherEndereco(QWidget *pai, TEnderecoEscolhido &endereco)
{
    const QString picker = QStringLiteral("TFormCEP");
    if (!FormularioRegistrado(picker)) {
        TKVMsgBox::Msg(QStringLiteral("Endereço"),
                       QStringLiteral("A catalogação de endereços ainda não está disponível nesta versão do sistema."),
                       msgAtencao);
        return false;
    }
    // The picker fills a local value, so endereco keeps its old content on cancel or when the id
    // returned is not above 0.
    TEnderecoEscolhido escolhido;
    if (AbrirFormulario(picker, pai, escolhido) != QDialog::Accepted || escolhido.ID <= 0)
        return false;
    endereco = escolhido;
    return true;
}
