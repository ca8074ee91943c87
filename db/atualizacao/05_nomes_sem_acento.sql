-- The accent-free twins once turned every character without an ASCII form into "?" (so "мир"
-- found "лес"); they now keep such characters. Rows written before get their twin again from the
-- name itself (SEMACENTO is the program's own function, registered on the connection). The
-- product search index follows through its triggers.

UPDATE tb_Profissao SET nomeProfissao_NAOACENTO = SEMACENTO(nomeProfissao)
WHERE nomeProfissao_NAOACENTO IS NOT NULL AND nomeProfissao_NAOACENTO IS NOT SEMACENTO(nomeProfissao);

UPDATE tb_Pais SET nomePais_NAOACENTO = SEMACENTO(nomePais)
WHERE nomePais_NAOACENTO IS NOT NULL AND nomePais_NAOACENTO IS NOT SEMACENTO(nomePais);

UPDATE tb_Estado SET nomeEstado_NAOACENTO = SEMACENTO(nomeEstado)
WHERE nomeEstado_NAOACENTO IS NOT NULL AND nomeEstado_NAOACENTO IS NOT SEMACENTO(nomeEstado);

UPDATE tb_Cidade SET nomeCidade_NAOACENTO = SEMACENTO(nomeCidade)
WHERE nomeCidade_NAOACENTO IS NOT NULL AND nomeCidade_NAOACENTO IS NOT SEMACENTO(nomeCidade);

UPDATE tb_TipoLogradouro SET descricaoLogradouro_NAOACENTO = SEMACENTO(descricaoLogradouro)
WHERE descricaoLogradouro_NAOACENTO IS NOT NULL AND descricaoLogradouro_NAOACENTO IS NOT SEMACENTO(descricaoLogradouro);

UPDATE tb_Bairro SET nomeBairro_NAOACENTO = SEMACENTO(nomeBairro)
WHERE nomeBairro_NAOACENTO IS NOT NULL AND nomeBairro_NAOACENTO IS NOT SEMACENTO(nomeBairro);

UPDATE tb_Endereco SET logradouro_NAOACENTO = SEMACENTO(logradouro)
WHERE logradouro_NAOACENTO IS NOT NULL AND logradouro_NAOACENTO IS NOT SEMACENTO(logradouro);

UPDATE tb_Pessoa SET nome_NAOACENTO = SEMACENTO(nome)
WHERE nome_NAOACENTO IS NOT NULL AND nome_NAOACENTO IS NOT SEMACENTO(nome);

UPDATE tb_Pessoa_Juridica SET nomeFantasia_NAOACENTO = SEMACENTO(nomeFantasia)
WHERE nomeFantasia_NAOACENTO IS NOT NULL AND nomeFantasia_NAOACENTO IS NOT SEMACENTO(nomeFantasia);

UPDATE tb_Prod_Servico SET nomeItem_NAOACENTO = SEMACENTO(nomeItem)
WHERE nomeItem_NAOACENTO IS NOT NULL AND nomeItem_NAOACENTO IS NOT SEMACENTO(nomeItem);

UPDATE tb_Orcamento SET projeto_NAOACENTO = SEMACENTO(projeto)
WHERE projeto_NAOACENTO IS NOT NULL AND projeto_NAOACENTO IS NOT SEMACENTO(projeto);
