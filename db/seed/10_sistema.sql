INSERT INTO tb_GeneratorID (tb_Pessoa, tb_Produto, tb_Orcamento) VALUES (NULL, NULL, NULL);
