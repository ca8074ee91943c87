/*
 * Builds the program's fixed icon lists, each from a pixel size, a resource folder and a row of
 * icon names. The public functions differ only in those three values and all pass through Lista,
 * which makes the resources available and puts the folder's path together. A picture is known to
 * its users by its position in the row, so the order of the names is part of the interface. Each
 * call builds a new list and returns it by value; nothing is cached here.
 */
#include "core/uImagensPadrao.h"

// Images of the data module's lists, by index as the forms name them; the files are under
// resources/icons (see its README for their source).

static ImageList Lista(int tamanho, const char *pasta, const QStringList &nomes)
{
    // Registers the compiled-in resource file icones. When resources are linked from a static
    // library the linker may drop their automatic registration, and paths starting with
    // ":/icones/" would then not be found. It runs before the list is built, so the paths are
    // valid from the start, and repeating it on each call does no harm. The macro has to be used
    // outside any namespace, which is why this function sits at global scope.
    Q_INIT_RESOURCE(icones);
    // For the folder "ImgLista16" the path is ":/icones/ImgLista16", without a closing slash. The
    // folder argument is read as Latin-1, so plain ASCII names are the ones to use. The names are
    // handed on in the order given, which is what fixes their indexes.
    return ImageList(tamanho, QStringLiteral(":/icones/") + QLatin1String(pasta), nomes);
}

// Holds 42 names, indexes 0 to 41. The result is a value, while a TColunaGrid keeps only a pointer
// to its image list: a caller that gives this list to a grid column has to store it somewhere that
// outlives the use of that pointer, and not pass the address of a temporary.
ImageList ImgLista16Padrao()
{
    // New names go at the end. One put in at position 5 would move img16_adicionalinfo to 6 and
    // shift every later picture, and nothing in the compiler would notice, since the numbers
    // beside the names are only notes. The spelling is not uniform either: im16_adicionar,
    // img_16_salvar and rtf-file-symbol break the usual prefix and are passed on exactly as
    // written, so a name changes only together with its icon.
    return Lista(16, "ImgLista16",
                 {
                     QStringLiteral("im16_adicionar"), // 0
                     QStringLiteral("img16_respempresa"), // 1
                     QStringLiteral("img16_obs"), // 2
                     QStringLiteral("img16_dados"), // 3
                     QStringLiteral("img16_info"), // 4
                     QStringLiteral("img16_adicionalinfo"), // 5
                     QStringLiteral("img16_bancomoeda"), // 6
                     QStringLiteral("img16_scanner"), // 7
                     QStringLiteral("img16_arquivo"), // 8
                     QStringLiteral("img16_anexos"), // 9
                     QStringLiteral("img16_parcela"), // 10
                     QStringLiteral("img16_remove"), // 11
                     QStringLiteral("img16_search"), // 12
                     QStringLiteral("img16_visualizar"), // 13
                     QStringLiteral("img16_mudarfator"), // 14
                     QStringLiteral("img16_contato"), // 15
                     QStringLiteral("img16_cliente"), // 16
                     QStringLiteral("img16_projeto"), // 17
                     QStringLiteral("img16_prazo"), // 18
                     QStringLiteral("img16_complemento"), // 19
                     QStringLiteral("img16_desenho"), // 20
                     QStringLiteral("img16_item"), // 21
                     QStringLiteral("img16_tag"), // 22
                     QStringLiteral("img16_cabecalho"), // 23
                     QStringLiteral("img16_dir"), // 24
                     QStringLiteral("img16_opcao"), // 25
                     QStringLiteral("rtf-file-symbol"), // 26
                     QStringLiteral("img16_autocomplete"), // 27
                     QStringLiteral("img16_foto"), // 28
                     QStringLiteral("img16_tags"), // 29
                     QStringLiteral("img16_clipboard"), // 30
                     QStringLiteral("img16_check_financeiro"), // 31
                     QStringLiteral("img16_arrow_down"), // 32
                     QStringLiteral("img16_arrow_up"), // 33
                     QStringLiteral("img16_dados_2"), // 34
                     QStringLiteral("img16_estoque"), // 35
                     QStringLiteral("img16_medidas"), // 36
                     QStringLiteral("img16_eject"), // 37
                     QStringLiteral("img16_apply"), // 38
                     QStringLiteral("img16_orcamento"), // 39
                     QStringLiteral("img_16_salvar"), // 40
                     QStringLiteral("img16_duplicate"), // 41
                 });
}

// Holds 72 names, indexes 0 to 71. An index has a meaning only within its own list: the clipboard
// picture is 63 here and 30 in the 16-pixel list, and the budget one is 46 here and 39 there. Code
// that moves from one size to another must look the number up again.
ImageList ImgLista24Padrao()
{
    // Several names are close to each other and easily confused: img24_salvaritem is 4 and
    // img24_salvar is 21, img24_cancelar is 3 and img24_cancel_close is 24, img24_ok is 23 and
    // img24_check is 30. func_homem and func_mulher, at 28 and 29, carry no size prefix.
    return Lista(24, "ImgLista24",
                 {
                     QStringLiteral("img24_adicionar"), // 0
                     QStringLiteral("img24_deletar"), // 1
                     QStringLiteral("img24_editar"), // 2
                     QStringLiteral("img24_cancelar"), // 3
                     QStringLiteral("img24_salvaritem"), // 4
                     QStringLiteral("img24_tipotelefone"), // 5
                     QStringLiteral("img24_banco"), // 6
                     QStringLiteral("img24_profissao"), // 7
                     QStringLiteral("img24_categoria"), // 8
                     QStringLiteral("img24_descricao_conta"), // 9
                     QStringLiteral("img24_negativo"), // 10
                     QStringLiteral("img24_sistemafixo"), // 11
                     QStringLiteral("img24_pais"), // 12
                     QStringLiteral("img24_unidademedida"), // 13
                     QStringLiteral("img24_forma_pagamento"), // 14
                     QStringLiteral("img24_nivel"), // 15
                     QStringLiteral("img24_prazoentrega"), // 16
                     QStringLiteral("img24_estado"), // 17
                     QStringLiteral("img24_cidade"), // 18
                     QStringLiteral("img24_fechar"), // 19
                     QStringLiteral("img24_operadora"), // 20
                     QStringLiteral("img24_salvar"), // 21
                     QStringLiteral("img24_novo"), // 22
                     QStringLiteral("img24_ok"), // 23
                     QStringLiteral("img24_cancel_close"), // 24
                     QStringLiteral("img24_nacionalidade"), // 25
                     QStringLiteral("img24_PF"), // 26
                     QStringLiteral("img24_PJ"), // 27
                     QStringLiteral("func_homem"), // 28
                     QStringLiteral("func_mulher"), // 29
                     QStringLiteral("img24_check"), // 30
                     QStringLiteral("img24_servico"), // 31
                     QStringLiteral("img24_acesso"), // 32
                     QStringLiteral("img24_aguarde"), // 33
                     QStringLiteral("img24_admin_master"), // 34
                     QStringLiteral("img24_item"), // 35
                     QStringLiteral("img24_itemavancado"), // 36
                     QStringLiteral("img24_mudarfator"), // 37
                     QStringLiteral("img24_itemadd"), // 38
                     QStringLiteral("img24_itembaixo"), // 39
                     QStringLiteral("img24_itemcima"), // 40
                     QStringLiteral("img24_itemduplicar"), // 41
                     QStringLiteral("img24_itemedit"), // 42
                     QStringLiteral("img24_itemremove"), // 43
                     QStringLiteral("img24_avancar"), // 44
                     QStringLiteral("img24_fullscreen"), // 45
                     QStringLiteral("img24_orcamento"), // 46
                     QStringLiteral("img24_revisao"), // 47
                     QStringLiteral("img24_view"), // 48
                     QStringLiteral("img24_ballamarelo"), // 49
                     QStringLiteral("img24_ballvermelho"), // 50
                     QStringLiteral("img24_ballverde"), // 51
                     QStringLiteral("img24_analisaestoque"), // 52
                     QStringLiteral("img24_produto"), // 53
                     QStringLiteral("img24_CP"), // 54
                     QStringLiteral("img24_CR"), // 55
                     QStringLiteral("img24_exportar"), // 56
                     QStringLiteral("img24_etiqueta"), // 57
                     QStringLiteral("img24_print"), // 58
                     QStringLiteral("img24_quadro"), // 59
                     QStringLiteral("img24_key"), // 60
                     QStringLiteral("img24_exportar_all"), // 61
                     QStringLiteral("img24_ajuda"), // 62
                     QStringLiteral("img24_clipboard"), // 63
                     QStringLiteral("img24_enviar"), // 64
                     QStringLiteral("img24_userconnect"), // 65
                     QStringLiteral("img24_saida"), // 66
                     QStringLiteral("img24_importar"), // 67
                     QStringLiteral("img24_process"), // 68
                     QStringLiteral("img24_rotulo"), // 69
                     QStringLiteral("img24_options"), // 70
                     QStringLiteral("img24_word"), // 71
                 });
}

// Holds 16 names, indexes 0 to 15. Actions found in the 24-pixel list have other numbers here:
// deletar is 4 instead of 1, salvar 8 instead of 21 and print 6 instead of 58.
ImageList ImgLista32Padrao()
{
    return Lista(32, "ImgLista32",
                 {
                     QStringLiteral("img32_ignorecep"), // 0
                     QStringLiteral("img32_abrir"), // 1
                     QStringLiteral("img32_colar"), // 2
                     QStringLiteral("img32_copiar"), // 3
                     QStringLiteral("img32_deletar"), // 4
                     QStringLiteral("img32_desfazer"), // 5
                     QStringLiteral("img32_print"), // 6
                     QStringLiteral("img32_refazer"), // 7
                     QStringLiteral("img32_salvar"), // 8
                     QStringLiteral("img32_selectall"), // 9
                     QStringLiteral("img32_recortar"), // 10
                     QStringLiteral("img32_new"), // 11
                     QStringLiteral("img32_renovar"), // 12
                     QStringLiteral("img32_repair"), // 13
                     QStringLiteral("img32_upgrade"), // 14
                     QStringLiteral("img32_searchmoney"), // 15
                 });
}

// A list of one picture, so 0 is its only valid index. The 64-pixel list has a backup picture of
// its own, at 22.
ImageList ImgLista48Padrao()
{
    return Lista(48, "ImgLista48",
                 {
                     QStringLiteral("img48_backup"), // 0
                 });
}

// Holds 30 positions, indexes 0 to 29, of which 14 has no picture name.
ImageList ImgLista64Padrao()
{
    // The nameless entry at 14 keeps its place on purpose: without it imagem64_saida would slide
    // from 15 to 14, and each picture after it would move down by one as well. The prefixes are
    // mixed (imagem64_, img64_, im64_reparar, img_atualizacao), so a name is best copied from here
    // and not rebuilt from a pattern.
    return Lista(64, "ImgLista64",
                 {
                     QStringLiteral("imagem64_clientes"), // 0
                     QStringLiteral("imagem64_funcionario"), // 1
                     QStringLiteral("imagem64_agenda"), // 2
                     QStringLiteral("imagem64_fabricante"), // 3
                     QStringLiteral("imagem64_fornecedor"), // 4
                     QStringLiteral("imagem64_produto"), // 5
                     QStringLiteral("imagem64_alterarsenha"), // 6
                     QStringLiteral("imagem64_trocausuario"), // 7
                     QStringLiteral("imagem64_dinheiro_pagar"), // 8
                     QStringLiteral("imagem64_dinheiro_receber"), // 9
                     QStringLiteral("imagem64_bloconotas"), // 10
                     QStringLiteral("imagem64_calculadora"), // 11
                     QStringLiteral("imagem64_abrir_orcamento"), // 12
                     QStringLiteral("imagem64_novoorcamento"), // 13
                     QString(), // 14: shown by no form
                     QStringLiteral("imagem64_saida"), // 15
                     QStringLiteral("img64_configuracao"), // 16
                     QStringLiteral("img_atualizacao"), // 17
                     QStringLiteral("img64_ajuda"), // 18
                     QStringLiteral("img64_servico"), // 19
                     QStringLiteral("imagem64_infoempresa"), // 20
                     QStringLiteral("imagem64_controle_login"), // 21
                     QStringLiteral("img64_backup"), // 22
                     QStringLiteral("img64_transferencia"), // 23
                     QStringLiteral("img64_restore"), // 24
                     QStringLiteral("img64_update"), // 25
                     QStringLiteral("img64_movfinanceira"), // 26
                     QStringLiteral("img64_help"), // 27
                     QStringLiteral("img64_info"), // 28
                     QStringLiteral("im64_reparar"), // 29
                 });
}

// Holds 20 names, indexes 0 to 19, mostly symbols of file formats. It has the same pixel size as
// ImgLista24Padrao but another folder and its own numbering, so the size alone does not tell which
// list an index belongs to.
ImageList ImgListaFormatosArquivosPadrao()
{
    // The order follows no rule that could be computed from a file extension. ZIP appears twice,
    // as img24_zip at 3 and zip-file at 19, and the first two entries, link_quebrado and
    // img24_desconhecido, stand for no particular format.
    return Lista(24, "ImgListaFormatosArquivos",
                 {
                     QStringLiteral("link_quebrado"), // 0
                     QStringLiteral("img24_desconhecido"), // 1
                     QStringLiteral("img24_winrar"), // 2
                     QStringLiteral("img24_zip"), // 3
                     QStringLiteral("bmp-file-format-symbol"), // 4
                     QStringLiteral("csv-file-format-symbol"), // 5
                     QStringLiteral("doc-file-format-symbol"), // 6
                     QStringLiteral("docx-file-format"), // 7
                     QStringLiteral("dwg-file-format-variant"), // 8
                     QStringLiteral("jpg-image-file-format"), // 9
                     QStringLiteral("pdf-file-format-symbol"), // 10
                     QStringLiteral("png-file-extension-interface-symbol"), // 11
                     QStringLiteral("pps-file-format-symbol"), // 12
                     QStringLiteral("ppt-file-format"), // 13
                     QStringLiteral("pptx-file-format-variant"), // 14
                     QStringLiteral("rtf-icon-format"), // 15
                     QStringLiteral("txt-text-file-extension-symbol"), // 16
                     QStringLiteral("xls-file-format-symbol"), // 17
                     QStringLiteral("xlsx-file-format"), // 18
                     QStringLiteral("zip-file"), // 19
                 });
}

// A separate list with a single picture at index 0. It shares the size of 64 with
// ImgLista64Padrao, whose product picture is a different name, imagem64_produto, at index 5.
ImageList ImgListaProdutosPadrao()
{
    return Lista(64, "ImgListaProdutos",
                 {
                     QStringLiteral("img64_produto"), // 0
                 });
}
