/*
 * Composes the report header from the company's data. MontarCabecalhoMontadora only joins the
 * values it is given and reads nothing stored, while CabecalhoMontadoraGravada loads the company,
 * its address and its phone and hands them over. Whatever is not found stays at its defaults.
 */
#include "core/uCabecalhoMontadora.h"

#include "core/uFuncoesSistema.h"
#include "core/uKVListItem.h"
#include "core/uMontadoraQD.h"

TCabecalhoMontadora MontarCabecalhoMontadora(const TMontadoraQD &empresa, const TEnderecoCabecalho &endereco,
                                             const TTelefoneMontadora &telefone)
{
    TCabecalhoMontadora c;
    c.Nome = empresa.NomeFantasia.isEmpty() ? empresa.RazaoSocial : empresa.NomeFantasia;
    // Street "Rua A", number "10" and complement "Sala 2" give "Rua A, 10 - Sala 2".
    QString rua = endereco.Logradouro + QStringLiteral(", ") + empresa.NumeroEndereco;
    if (!empresa.ComplementoEndereco.isEmpty())
        rua += QStringLiteral(" - ") + empresa.ComplementoEndereco;
    c.Linhas << rua
             << endereco.Bairro + QStringLiteral(" - ") + endereco.Cidade + QStringLiteral(" / ") + endereco.Estado
             << QStringLiteral("CEP: ") + endereco.CEP;
    if (!empresa.Email.isEmpty())
        c.Linhas << QStringLiteral("Email: ") + empresa.Email;
    if (telefone.ID != 0)
        c.Linhas << QString() << QStringLiteral("Telefone: (%1) - %2").arg(telefone.DD, telefone.Telefone);
    return c;
}

TCabecalhoMontadora CabecalhoMontadoraGravada()
{
    TMontadoraQD empresa;
    // An ID of 0 means no stored record, so nothing is loaded and empresa stays empty.
    if (const int id = empresa.UnicoID(); id != 0)
        empresa.ObterDados(id);
    TEnderecoCabecalho endereco;
    const TKVListItem e = ObterEnderecoCompleto(empresa.EnderecoID);
    // Items count from 1, and item 1 may be read only when the list has one.
    if (e.CountItem() > 0) {
        endereco.Logradouro = e.GetItemList(1, QStringLiteral("ENDERECO_COMPLETO"));
        endereco.Bairro = e.GetItemList(1, QStringLiteral("BAIRRO_NOME"));
        endereco.Cidade = e.GetItemList(1, QStringLiteral("CIDADE_NOME"));
        endereco.Estado = e.GetItemList(1, QStringLiteral("UF_COMPLETA"));
        endereco.CEP = e.GetItemList(1, QStringLiteral("CEP"));
    }
    TTelefoneMontadora telefone;
    if (const int id = telefone.UnicoID(); id != 0)
        telefone.ObterDados(id);
    return MontarCabecalhoMontadora(empresa, endereco, telefone);
}
